#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass desktop-file-validate and appstreamcli
# validate. Exits 77 (skipped) with a clear line when a tool is missing.
# Usage: validate.sh DATA_DIR
set -euo pipefail
data="$1"
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
desktop-file-validate "$data"/*.desktop
appstreamcli validate --no-net "$data"/*.metainfo.xml
echo "desktop entry and metainfo valid"
