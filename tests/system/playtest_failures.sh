# The driver says what went wrong, and tells a failed check from a mistake in the script.
source "$(dirname "$0")/common.inc"

expect_failure 1 "input:2: expect coins == 5" play <<< $'wait 1\nexpect coins == 5'
expect_failure 1 "coins is 0" play <<< 'expect coins == 5'
expect_failure 2 "there is no command 'dance'" play <<< 'dance'
expect_failure 2 "there is no probe 'luck'" play <<< 'print luck'
expect_failure 2 "not a size" play --size big <<< ''
expect_failure 1 "is covered by" play <<'SCRIPT'
include hub.inc
key escape
until panel.Popups == 1
wait 1
press UIMenuScreen.StartLevel
SCRIPT
