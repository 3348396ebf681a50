# shellcheck shell=bash
# Sourced by the other scripts: they run from the project's root, with its own tools first.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export PATH="$PWD/.tools/node_modules/.bin:$PWD/node_modules/.bin:$PATH"

cpp_files() { find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0; }
