#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the translators' template po/zestwick.pot anew from the sources.
#   bash scripts/update-pot.sh           writes po/zestwick.pot
#   bash scripts/update-pot.sh --check   fails when the committed template is stale
# The template carries no creation date, so the same sources give the same file.
set -euo pipefail
cd "$(dirname "$0")/.."

template=po/zestwick.pot

# Every layer whose texts the player hears or sees; the platforms speak none.
write_template() {
  local out="$1"
  find src/business src/text src/input src/output src/screens src/settings src/shell \
      -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
    xgettext --files-from=- --output="$out" --language=C++ --from-code=UTF-8 \
      --add-comments=TRANSLATORS: --package-name=zestwick --add-location=file \
      --keyword= --keyword=_ --keyword=N_ --keyword=P_:1,2 --keyword=tr:1 --keyword=tr_n:1,2
  sed -i 's/charset=CHARSET/charset=UTF-8/' "$out"
  # The desktop entry, the metainfo and the help page.
  bash po/extra_texts.sh "$out" --from-code=UTF-8 --add-comments=TRANSLATORS: --package-name=zestwick \
    --add-location=file
  sed -i -e '/^"POT-Creation-Date: /d' -e 's/charset=CHARSET/charset=UTF-8/' "$out"
}

if [ "${1:-}" = "--check" ]; then
  fresh="$(mktemp)"
  trap 'rm -f "$fresh"' EXIT
  write_template "$fresh"
  if ! diff -u "$template" "$fresh"; then
    echo "$template is stale: run bash scripts/update-pot.sh and commit it" >&2
    exit 1
  fi
  exit 0
fi
write_template "$template"
