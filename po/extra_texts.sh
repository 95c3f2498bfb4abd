#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Adds the texts that live outside the code to a message template: the
# desktop entry's name, generic name, comment and keywords, the metainfo's
# translatable fields (AppStream's own ITS rules, shipped with gettext), and
# the help page (tools/help_page/help.its). scripts/update-pot.sh calls it on
# the template it has made from the code, with the options it gave xgettext
# there (wrapping, say), so the joined template is written the same way:
#   bash po/extra_texts.sh po/zestwick.pot [xgettext options...]
set -euo pipefail
cd "$(dirname "$0")/.."
pot="${1:?usage: bash po/extra_texts.sh POT-FILE [xgettext options...]}"
shift
[ -f "$pot" ] || { echo "extra_texts: $pot does not exist" >&2; exit 1; }

metainfo_its=/usr/share/gettext/its/metainfo.its
[ -f "$metainfo_its" ] || metainfo_its="$(ls /usr/share/gettext-*/its/metainfo.its | head -n 1)"

options=("$@")
join() { xgettext --join-existing "${options[@]}" --output="$pot" "$@"; }
join --language=Desktop packaging/zestwick.desktop.in
join --its="$metainfo_its" packaging/metainfo.xml.in
join --its=tools/help_page/help.its tools/help.html
