#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the pseudo-translation's catalogue from the template:
#   make_pseudo_catalogue.sh po/zestwick.pot <locale folder>/zz/LC_MESSAGES/zestwick.mo
set -euo pipefail
template="$1"
catalogue="$2"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# English copied into every message, with English plural rules.
msgen "$template" -o "$work/en.po"
sed -i -e '0,/^#, fuzzy$/{/^#, fuzzy$/d}' \
  -e 's/^"Plural-Forms: .*"$/"Plural-Forms: nplurals=2; plural=(n != 1);\\n"/' "$work/en.po"
python3 "$here/pseudo_messages.py" "$work/en.po" "$work/pseudo.po"
mkdir -p "$(dirname "$catalogue")"
msgfmt --check-format -o "$catalogue" "$work/pseudo.po"
