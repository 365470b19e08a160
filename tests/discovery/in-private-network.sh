#!/usr/bin/env bash
# Runs a command where local-network discovery can be tried without a packet of
# it ever reaching the machine's own network: in a network namespace of its own
# that has nothing but its loopback, with a system bus and an avahi-daemon of
# its own, limited to that loopback, ended by their process ids afterwards.
#
# Usage: in-private-network.sh AVAHI_ROOT COMMAND [ARGUMENT...]
# AVAHI_ROOT holds avahi-daemon's program, unpacked from its package, never
# installed (scripts/install-deps.sh test puts it in build/avahi/root).
# Exits 77 (skipped) with the reason where this cannot be made here.
set -euo pipefail

skip() {
  echo "skipped: $*"
  exit 77
}

if [ "${1:-}" != "--inside" ]; then
  [ $# -ge 2 ] || { echo "usage: $0 AVAHI_ROOT COMMAND [ARGUMENT...]" >&2; exit 2; }
  [ -x "$1/usr/sbin/avahi-daemon" ] || skip "no avahi-daemon unpacked in $1 (scripts/install-deps.sh test unpacks one)"
  command -v dbus-daemon >/dev/null || skip "no dbus-daemon on this machine"
  command -v ip >/dev/null || skip "no ip command (iproute2) to bring the private loopback up"
  [ "$(id -u)" -eq 0 ] || skip "a private network namespace needs root here"
  unshare -n -m true 2>/dev/null || skip "this machine does not let us make a network namespace (unshare -n -m)"
  exec unshare -n -m "$0" --inside "$@"
fi
shift
avahi_root=$1
shift

# Nothing but the loopback, before anything is started: discovery never leaves it.
interfaces=$(awk 'NR > 2 { sub(":", "", $1); print $1 }' /proc/net/dev | sort | tr '\n' ' ')
if [ "$interfaces" != "lo " ]; then
  echo "in-private-network: the namespace has interfaces other than lo: $interfaces" >&2
  exit 1
fi
ip link set lo up
ip link set lo multicast on

work=$(mktemp -d /tmp/harrowtide-discovery.XXXXXX)
# The daemon keeps its process id and socket in /run/avahi-daemon, and wants a
# user of its own: a private /run and a private copy of the user tables, seen
# only in this namespace.
mount -t tmpfs harrowtide-run /run
mkdir -p /run/avahi-daemon
cp /etc/passwd "$work/passwd"
cp /etc/group "$work/group"
grep -q '^avahi:' "$work/passwd" || echo 'avahi:x:64999:64999:discovery test:/nonexistent:/usr/sbin/nologin' >>"$work/passwd"
grep -q '^avahi:' "$work/group" || echo 'avahi:x:64999:' >>"$work/group"
mount --bind "$work/passwd" /etc/passwd
mount --bind "$work/group" /etc/group

cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
cat >"$work/avahi-daemon.conf" <<CONF
[server]
allow-interfaces=lo
use-ipv4=yes
use-ipv6=no
enable-dbus=yes
ratelimit-interval-usec=1000000
ratelimit-burst=1000
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
[reflector]
enable-reflector=no
CONF

pids=()
finish() {
  [ -x "$work/daemon.sh" ] && "$work/daemon.sh" stop || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT

dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile 2>"$work/bus.log" &
pids+=($!)
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/system_bus_socket"
for _ in $(seq 50); do [ -S "$work/system_bus_socket" ] && break; sleep 0.1; done

# The daemon, started and ended by its process id; the command under test may
# end it and start it again with this too (HARROWTIDE_AVAHI_DAEMON stop|start).
cat >"$work/daemon.sh" <<SCRIPT
#!/usr/bin/env bash
set -euo pipefail
case "\$1" in
  start)
    : >"$work/avahi.log"
    "$avahi_root/usr/sbin/avahi-daemon" --no-drop-root --no-chroot --no-rlimits --no-proc-title \\
      -f "$work/avahi-daemon.conf" </dev/null >>"$work/avahi.log" 2>&1 &
    echo \$! >"$work/avahi.pid"
    for _ in \$(seq 100); do grep -q 'Server startup complete' "$work/avahi.log" && exit 0; sleep 0.1; done
    cat "$work/avahi.log" >&2
    echo "avahi-daemon did not start" >&2
    exit 1 ;;
  stop)
    pid=\$(cat "$work/avahi.pid")
    # Only the daemon started here, never a process that took its id since.
    grep -q avahi-daemon "/proc/\$pid/cmdline" 2>/dev/null || exit 0
    kill "\$pid"
    for _ in \$(seq 100); do kill -0 "\$pid" 2>/dev/null || exit 0; sleep 0.1; done
    exit 1 ;;
esac
SCRIPT
chmod +x "$work/daemon.sh"
"$work/daemon.sh" start
export HARROWTIDE_AVAHI_DAEMON="$work/daemon.sh"

export HARROWTIDE_PRIVATE_NETWORK=1
export HARROWTIDE_AVAHI_TOOLS="$avahi_root/usr/bin"
status=0
"$@" || status=$?
exit $status
