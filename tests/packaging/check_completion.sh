#!/usr/bin/env bash
# The bash completion offers selvarune-arb's commands and every option of the
# programs' --help, and .arb files where an arbo is expected.
set -uo pipefail
completion=$1 arb=$2 run=$3
source /usr/share/bash-completion/bash_completion
source "$completion"
failures=0
complete_words() {  # FUNCTION WORD... : the completions of the last word
  local function=$1; shift
  COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}; COMPREPLY=()
  "$function" "$1" "${@: -1}" "${@: -2:1}"
  printf '%s\n' "${COMPREPLY[@]}"
}
expect() {  # WHAT EXPECTED ACTUAL
  if ! grep -qxF -- "$2" <<<"$3"; then echo "FAIL: $1: '$2' not offered (got: $(echo $3))"; failures=$((failures + 1)); fi
}
folder=$(mktemp -d); trap 'rm -rf "$folder"' EXIT
touch "$folder/piece.arb" "$folder/OLD.ARB" "$folder/notes.txt"
cd "$folder"

commands=$("$arb" --help | sed -n '/^Commands:/,$p' | sed -n 's/^  \([a-z][a-z-]*\).*/\1/p')
offered=$(complete_words _selvarune_arb selvarune-arb "")
for command in $commands; do expect "selvarune-arb command" "$command" "$offered"; done

for option in $("$run" --help | grep -o -- '--[a-z][a-z0-9-]*' | sort -u); do
  expect "selvarune-run option" "$option" "$(complete_words _selvarune_run selvarune-run --)"
done
gather_options=$("$arb" --help | grep '^  gather' | grep -o -- '--[a-z][a-z0-9-]*' | sort -u)
for option in $gather_options; do
  expect "gather option" "$option" "$(complete_words _selvarune_arb selvarune-arb gather x.arb --)"
done

files=$(complete_words _selvarune_arb selvarune-arb lint "")
expect "lint's file" piece.arb "$files"
expect "lint's file" OLD.ARB "$files"
if grep -qxF notes.txt <<<"$files"; then echo "FAIL: a .txt file offered as an arbo"; failures=$((failures + 1)); fi
expect "--arbo's file" piece.arb "$(complete_words _selvarune_run selvarune-run --arbo "")"
expect "the editor's file" piece.arb "$(complete_words _selvarune_editor selvarune "")"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "completion: all offered"
