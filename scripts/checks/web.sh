#!/usr/bin/env bash
# The browser build in a real browser: builds it (./dev web), then plays it
# in Chromium headless through DevTools (tests/web/browser.test.js): a phone's
# landscape page with touch, from the title into 1-1, two fingers at once, a
# reload that offers Continue, a damaged save kept aside.
#   LOPKIN_SCREENS=docs/screens   also copy the screenshots there
set -euo pipefail
cd "$(dirname "$0")/../.."

./dev web

# playwright-core drives the system's Chromium; it downloads no browser.
driver=build-web/test-driver
mkdir -p "$driver"
if ! cmp -s tests/web/package-lock.json "$driver/package-lock.json" || [ ! -d "$driver/node_modules/playwright-core" ]; then
  cp tests/web/package.json tests/web/package-lock.json "$driver/"
  (cd "$driver" && npm ci --no-audit --no-fund --loglevel=error)
fi
NODE_PATH="$PWD/$driver/node_modules" node tests/web/browser.test.js --site build-web/site \
  --out build-web/browser-test ${LOPKIN_SCREENS:+--screens "$LOPKIN_SCREENS"}
