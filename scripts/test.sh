#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite (widgets offscreen).
# When PostgreSQL's server programs are installed, a throw-away server is started in a
# temporary folder for the tests that run the shared databases on a server, and stopped
# afterwards; without them those tests are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen

# The tests' databases and files go to memory (a tmpfs such as /dev/shm) where one has room
# for them: each test makes and drops databases, tables and files by the hundred, and on a
# disk the journal's work and the waits for each commit to reach it take a good part of the
# suite's time. Where there is none, or too small a one (a container's), they stay in TMPDIR.
scratch="${TMPDIR:-/tmp}"
if [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] &&
   [ "$(df -Pk /dev/shm | awk 'NR==2 {print $4}')" -ge $(( 4 * 1024 * 1024 )) ]; then
  scratch=$(mktemp -d /dev/shm/tavrel-tests.XXXXXX)
  chmod 1777 "$scratch"
fi
export TMPDIR="$scratch"

pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
pgdir=""
stop_server() {
  if [ -n "$pgdir" ]; then
    # A run that records what its tests cost (TAVREL_TEST_ZUZYCIE) records the server's too:
    # its own CPU time and that of its ended backends, one line as a test program writes it.
    if [ -n "${TAVREL_TEST_ZUZYCIE:-}" ] && [ -r "$pgdir/data/postmaster.pid" ]; then
      pm=$(head -n 1 "$pgdir/data/postmaster.pid")
      awk -v t="$(getconf CLK_TCK)" -v wall="$SECONDS" '{
            printf "serwer.PostgreSQL %.2f %.2f %.2f\n", wall - serwer_od, ($14 + $16) / t, ($15 + $17) / t
          }' serwer_od="${serwer_od:-0}" "/proc/$pm/stat" >>"$TAVREL_TEST_ZUZYCIE" 2>/dev/null || true
    fi
    as_pg "$pgbin/pg_ctl" -D "$pgdir/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$pgdir"
  fi
  case "$scratch" in /dev/shm/tavrel-tests.*) rm -rf "$scratch" ;; esac
}
trap stop_server EXIT
as_pg() {
  # The server refuses to run as root: it runs as the postgres account then.
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
if [ -n "$pgbin" ] && [ -x "$pgbin/initdb" ] && { [ "$(id -u)" -ne 0 ] || id postgres >/dev/null 2>&1; }; then
  pgdir=$(mktemp -d "$scratch/tavrel-pg.XXXXXX")
  [ "$(id -u)" -eq 0 ] && chown postgres "$pgdir"
  port=$(( 20000 + RANDOM % 20000 ))
  if as_pg "$pgbin/initdb" -D "$pgdir/data" -A trust -U tavrel -E UTF8 --locale=C.UTF-8 >"$pgdir/initdb.log" 2>&1 &&
     as_pg "$pgbin/pg_ctl" -D "$pgdir/data" -l "$pgdir/server.log" -w \
       -o "-k $pgdir -p $port -c listen_addresses='' -c fsync=off -c jit=off -c max_connections=300" start >/dev/null; then
    # (a server made for this run's build: the test processes may copy their databases from
    # a template made in it by the first of them)
    serwer_od=$SECONDS
    export TAVREL_TEST_PG_HOST="$pgdir" TAVREL_TEST_PG_PORT="$port" TAVREL_TEST_PG_USER=tavrel TAVREL_TEST_PG_SZABLON=1
    echo "Database server for the tests: $pgdir (port $port)"
  else
    echo "The test database server did not start; the server tests are skipped."
    cat "$pgdir/initdb.log" "$pgdir/server.log" 2>/dev/null | tail -n 20 || true
  fi
else
  echo "PostgreSQL's server programs are not installed; the server tests are skipped."
fi

# Many tests spend their time waiting on an X server, the database server or a program
# they started rather than on a core: on a machine of few cores twice as many at once as
# there are cores (JOBS, or every core) finish sooner. On one of more than four, as many as
# there are cores: the suite takes no longer (its longest tests, the window manager's walks,
# bound it), and the display's manager and the waits are not starved for seconds by dozens of
# tests beside them, which made the walks' checks of a frame's place fail at random.
# TEST_JOBS sets the number itself. The few that mostly wait (the window manager, a server
# that answers late) take half a place, those that only wait (a server that does not answer,
# another workstation's lock) none (tests/CMakeLists.txt), so that beside them the cores
# still have their share of work.
rdzenie=${JOBS:-$(nproc)}
miejsca=$(( ${TEST_JOBS:-$(( rdzenie > 4 ? rdzenie : rdzenie * 2 ))} * 2 ))
printf '{"version": {"major": 1, "minor": 0}, "local": [{"miejsca": [{"id": "0", "slots": %d}]}]}\n' "$miejsca" \
  >"$PWD/build/miejsca.json"
# (ctest's count of tests at once: the places' count again, for those that take none)
ctest --test-dir build --output-on-failure -j $(( miejsca * 2 )) --resource-spec-file "$PWD/build/miejsca.json"
