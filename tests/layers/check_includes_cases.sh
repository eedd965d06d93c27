#!/usr/bin/env bash
# Runs scripts/check-includes over two small trees whose files hold one include each:
# in the first every include crosses a layer and must be refused with its reason, in the
# second every include is allowed and the tree must pass.
set -euo pipefail
check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check-includes"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# plant TREE FILE INCLUDE
plant() {
  mkdir -p "$1/$(dirname "$2")"
  printf '#include %s\n' "$3" >"$1/$2"
}

engine="the engine includes a Qt, tavikutil/, kit/, app/ or report/ header"
base="core/ includes an area's header (calcs/)"
dialogs="kit/ and report/ include no area's dialogs (calcs/<area>/ui/)"
# File, include, reason.
refused=(
  core/Units.h '"calcs/channel/ChannelCalcs.h"' "$base"
  core/Registry.cpp '"calcs/scour/ui/DlgBridgeScour.h"' "$base"
  core/Project.cpp '"report/ReportEngine.h"' "$engine"
  calcs/channel/Weir.cpp '"report/ReportGenerator.h"' "$engine"
  calcs/channel/Weir.h '"report/sections/WeirReportSection.h"' "$engine"
  calcs/channel/Curb.cpp '<QString>' "$engine"
  kit/Grid.cpp '"calcs/channel/ui/DlgWeirCalculator.h"' "$dialogs"
  kit/Grid.h '"calcs/profiles/ui/RiprapClassPlot.h"' "$dialogs"
  report/sections/Scour.cpp '"calcs/scour/ui/DlgBridgeScour.h"' "$dialogs"
  report/ui/Dialog.cpp '"calcs/hydrology/ui/DlgDetentionCalculations.h"' "$dialogs"
  kit/Rows.cpp '"app/MainFrame.h"' "includes a header of the shell (app/)"
  calcs/channel/ui/Dlg.cpp '"calcs/scour/ui/DlgBridgeScour.h"'
  "the dialogs of calcs/channel/ include another area's dialogs"
)
allowed=(
  core/Units.cpp '"core/TextHelpers.h"'
  calcs/channel/Weir.cpp '"calcs/channel/ChannelCalcs.h"'
  calcs/channel/ui/Dlg.cpp '"report/sections/WeirReportSection.h"'
  calcs/channel/ui/DlgWeir.cpp '"calcs/channel/ui/DlgWeirCalculator.h"'
  report/sections/Weir.cpp '"calcs/channel/WeirCalcs.h"'
  kit/Grid.cpp '"calcs/profiles/RiprapClass.h"'
  app/MainFrame.cpp '"calcs/channel/ui/DlgWeirCalculator.h"'
)

failures=0
for ((i = 0; i < ${#refused[@]}; i += 3)); do
  plant "$work/refused" "${refused[i]}" "${refused[i + 1]}"
done
status=0
output=$(bash "$check" "$work/refused") || status=$?
if [ "$status" -eq 0 ]; then
  echo "FAIL: the tree of crossings passed"
  failures=1
fi
for ((i = 0; i < ${#refused[@]}; i += 3)); do
  if ! grep -qxF "${refused[i]}:1: ${refused[i + 2]}" <<<"$output"; then
    echo "FAIL: ${refused[i]} including ${refused[i + 1]} was not refused with" \
      "\"${refused[i + 2]}\""
    failures=1
  fi
done
if [ "$(grep -c . <<<"$output")" -ne $((${#refused[@]} / 3)) ]; then
  echo "FAIL: not one refusal per crossing:"
  echo "$output"
  failures=1
fi

for ((i = 0; i < ${#allowed[@]}; i += 2)); do
  plant "$work/allowed" "${allowed[i]}" "${allowed[i + 1]}"
done
if ! output=$(bash "$check" "$work/allowed"); then
  echo "FAIL: an allowed include was refused:"
  echo "$output"
  failures=1
fi

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "Every crossing was refused and every allowed include passed."
