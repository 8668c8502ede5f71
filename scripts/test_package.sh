#!/usr/bin/env bash
# Builds the Debian package in build-package/ (with the test's way out of the
# program, -DQUDO_TEST_HOOKS=ON), checks it with lintian (no error),
# desktop-file-validate and appstreamcli, installs it with apt-get, starts the
# installed qudo as a user with an empty home, and removes it again: nothing
# of it may be left, and the user's data stays.
#
# Runs as root, or through sudo. A qudo package installed before is removed
# first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo -n)
fail() { echo "test_package.sh: $*" >&2; exit 1; }

# --- the package -----------------------------------------------------------
# Only what the package holds, and the data-folder test run below as a user:
# packing does not wait for every test to be built.
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUDO_TEST_HOOKS=ON \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build build-package -j2 --target qudo system_files test_support_datafolder
rm -f build-package/qudo_*.deb
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls "$PWD"/build-package/qudo_*.deb)
echo "package: $deb"

# --- its checkers ----------------------------------------------------------
work=$(mktemp -d)
user=qudocheck
cleanup() {
    "${as_root[@]}" userdel "$user" >/dev/null 2>&1 || true
    "${as_root[@]}" rm -rf "$work"
}
trap cleanup EXIT
lintian_status=0
lintian --fail-on error --color never "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors"
echo "lintian: no error"
dpkg-deb -x "$deb" "$work/unpacked"
desktop-file-validate "$work/unpacked/usr/share/applications/qudo.desktop"
echo "desktop-file-validate: passed"
appstreamcli validate --no-net "$work"/unpacked/usr/share/metainfo/*.metainfo.xml

# --- installed ---------------------------------------------------------------
if dpkg-query -W -f='${Status}' qudo 2>/dev/null | grep -q "install ok installed"; then
    "${as_root[@]}" apt-get purge -y -q qudo >/dev/null
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get install -y -q --no-install-recommends "$deb" >/dev/null
installed=$(dpkg-query -L qudo)
[ -x /usr/bin/qudo ] || fail "/usr/bin/qudo is not installed"

# A user of their own with an empty home.
home="$work/home"
"${as_root[@]}" userdel "$user" >/dev/null 2>&1 || true
"${as_root[@]}" useradd --no-create-home --home-dir "$home" --shell /bin/sh --user-group "$user"
"${as_root[@]}" mkdir -p "$home"
"${as_root[@]}" chmod 755 "$work"
"${as_root[@]}" chown "$user:" "$home"
as_user() {
    local run=(runuser -u "$user" --)
    [ "$(id -u)" -eq 0 ] || run=(sudo -n -u "$user")
    (cd "$home" && "${run[@]}" env -i HOME="$home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        TMPDIR="$home" "$@")
}

# The version, as the program writes it: major, minor with two digits, the
# revision when there is one.
IFS=. read -r major minor revision < <(dpkg-deb -f "$deb" Version)
expected=$(printf 'QUDO %d.%02d' "$major" "$minor")
[ "${revision:-0}" -gt 0 ] && expected="$expected.$revision"
version=$(as_user qudo --version)
[ "$version" = "$expected" ] || fail "qudo --version printed '$version', not '$expected'"
echo "qudo --version: $version"

# Started with a singles file: it opens the file, closes (the test build's
# way out) and keeps its data in the user's folder.
printf '1,0,2,1,1,1,1,1,1,1,1,1,1,1\r\n2,2,2,2,2,2,2,2,2,2,2,2,2,2\r\n' | as_user tee "$home/A-1478.csv" >/dev/null
opened=$(as_user env QUDO_TEST_CLOSE_WHEN_OPEN=1 timeout 120 qudo "$home/A-1478.csv" 2>"$work/qudo.log") \
    || { cat "$work/qudo.log"; fail "qudo did not open the file and end"; }
[ "$opened" = "opened $home/A-1478.csv round 1478" ] || fail "qudo printed '$opened'"
echo "qudo A-1478.csv: $opened"
data="$home/.local/share/qudo"
for file in TeamName.dat TeamName1.dat TeamName2.dat J1J2.dat; do
    cmp -s "/usr/share/qudo/SysData/$file" "$data/SysData/$file" || fail "SysData/$file was not copied to $data"
done
iconv -f CP932 -t UTF-8 "$data/SysData/QUDO.ini" | grep -q '^Kaisaikai = 1478' || fail "QUDO.ini does not hold the round"
[ -s "$data/SysData/bigSettings.ini" ] || fail "bigSettings.ini was not written"
[ -d "$data/UserData/QUDO" ] || fail "UserData/QUDO was not made"
[ -z "$(find "$data" ! -user "$user")" ] || fail "files in $data not the user's"
[ ! -e /usr/bin/SysData ] && [ ! -e /usr/bin/UserData ] || fail "qudo wrote beside /usr/bin/qudo"
while read -r path; do
    grep -qxF "$path" <<<"$installed" || fail "qudo wrote $path"
done < <(find /usr/share/qudo -type f)
echo "data folder: $(cd "$data" && find . -type f | sort | tr '\n' ' ')"

# The choice of the folder where a user cannot write, which root cannot
# see in the tests: the test program as this user.
cp build-package/bin/test_support_datafolder "$work/"
chmod 755 "$work/test_support_datafolder"
as_user "$work/test_support_datafolder" >"$work/datafolder.log" 2>&1 || { cat "$work/datafolder.log"; fail "test_support_datafolder failed"; }
! grep -q '^SKIP' "$work/datafolder.log" || { cat "$work/datafolder.log"; fail "test_support_datafolder skipped rows"; }
echo "test_support_datafolder as $user: $(grep '^Totals' "$work/datafolder.log")"

# --- removed ---------------------------------------------------------------
"${as_root[@]}" apt-get purge -y -q qudo >/dev/null
! dpkg-query -W -f='${Status}' qudo 2>/dev/null | grep -q "install ok installed" || fail "qudo is still installed"
while read -r path; do
    [ -d "$path" ] || [ ! -e "$path" ] || fail "$path is left after the removal"
done <<<"$installed"
for folder in /usr/share/qudo /usr/share/doc/qudo; do
    [ ! -e "$folder" ] || fail "$folder is left after the removal"
done
[ -s "$data/SysData/QUDO.ini" ] && [ -s "$home/A-1478.csv" ] || fail "the removal took the user's files"
echo "removed: nothing of the package is left; the user's data stays"
