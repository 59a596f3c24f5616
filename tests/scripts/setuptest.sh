#!/usr/bin/env bash
# Checks which packages install_packages takes for missing, and that it waits out another package manager.
# Usage: setuptest.sh PATH-OF-SETUP.SH
set -uo pipefail

setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Stand-ins on PATH: dpkg-query answers from states, apt-get logs its arguments and fails with a held lock
# as often as lock-turns says, sleep only counts.
mkdir -p "$work/bin"
cat >"$work/bin/dpkg-query" <<'TOOL'
#!/usr/bin/env bash
state=$(awk -v name="${@: -1}" '$1 == name { print $2 }' "$FAKE/states")
[ -n "$state" ] || { echo "dpkg-query: no packages found matching ${@: -1}" >&2; exit 1; }
printf '%s' "$state"
TOOL
cat >"$work/bin/apt-get" <<'TOOL'
#!/usr/bin/env bash
echo "$*" >>"$FAKE/apt-calls"
turns=$(cat "$FAKE/lock-turns")
if [ "$turns" -gt 0 ]; then
    echo $((turns - 1)) >"$FAKE/lock-turns"
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt)" >&2
    exit 100
fi
[ "$(cat "$FAKE/other-error")" = 0 ] || { echo "E: Unable to locate package nothing-like-it" >&2; exit 100; }
TOOL
printf '#!/usr/bin/env bash\necho "$*" >>"$FAKE/sleeps"\n' >"$work/bin/sleep"
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin"/*

# install STATES LOCK-TURNS OTHER-ERROR: runs install_packages over the packages of STATES ("name state" lines).
install() {
    mkdir -p "$work/project"
    printf '%s\n' "$1" >"$work/states"
    awk '{ print $1 }' "$work/states" >"$work/project/packages.txt"
    echo "$2" >"$work/lock-turns"
    echo "$3" >"$work/other-error"
    rm -f "$work/apt-calls" "$work/sleeps"
    touch "$work/apt-calls" "$work/sleeps"
    (cd "$work/project" && FAKE=$work PATH="$work/bin:$PATH" bash -c "source '$setup' && install_packages") \
        >"$work/out" 2>&1
}

# Configured packages, also those whose triggers wait, are present.
install "$(printf '%s\n' 'ready installed' 'pending triggers-pending' 'awaiting triggers-awaited')" 0 0 ||
    fail "present packages: install_packages failed: $(cat "$work/out")"
[ ! -s "$work/apt-calls" ] || fail "present packages: apt-get ran: $(cat "$work/apt-calls")"

# Half-configured, unpacked and unknown packages are missing; a held lock is waited for, with one message.
install "$(printf '%s\n' 'ready installed' 'half half-configured' 'unpacked unpacked' 'absent')" 3 0 ||
    fail "missing packages: install_packages failed: $(cat "$work/out")"
grep -q "install .*half unpacked absent$" "$work/apt-calls" ||
    fail "missing packages: not installed: $(cat "$work/apt-calls")"
! grep -q "install .*ready" "$work/apt-calls" || fail "missing packages: a present one was installed again"
[ "$(wc -l <"$work/sleeps")" = 3 ] || fail "missing packages: waited $(wc -l <"$work/sleeps") times, not 3"
[ "$(grep -c "Waiting for another package manager" "$work/out")" = 1 ] ||
    fail "missing packages: no single waiting message: $(cat "$work/out")"

# Any other failure ends the installation at once.
if install "$(printf '%s\n' 'absent')" 0 1; then
    fail "other failure: install_packages succeeded"
fi
[ ! -s "$work/sleeps" ] || fail "other failure: waited"
grep -q "could not install: absent" "$work/out" || fail "other failure: not reported: $(cat "$work/out")"

[ $failures = 0 ] && echo "setuptest passed"
exit $failures
