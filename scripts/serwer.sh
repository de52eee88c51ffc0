#!/usr/bin/env bash
# The office server's once-only set-up for the shared data of several workstations, on a
# running PostgreSQL 15 server (Debian's postgresql, or any cluster):
#   scripts/serwer.sh DATA_FOLDER PORT HOST [ROLE [DATABASE]]
# e.g. scripts/serwer.sh /var/lib/postgresql/15/main 5432 serwer.piw.local piw tavrel
#
# - the workstations' role ROLE (default piw) with its password: asked for, or taken from
#   TAVREL_HASLO; stored as the server's SCRAM hash;
# - the database DATABASE (default tavrel) owned by the role, UTF-8, with the Polish
#   collation of the server's ICU library (no generated system locale is needed);
# - encryption: an office authority (ca.crt, ca.key in TAVREL_URZAD, default /etc/tavrel;
#   kept when already there) signs a certificate naming HOST, which goes into the data
#   folder with its key, owned by the server's account (one there already is kept while it
#   is this authority's, names HOST and holds for a month more); ssl is turned on, and pg_hba lets
#   the role reach the database over the network only encrypted and with its password;
# - a working database's schema an older version left on the server is dropped;
# - a Debian cluster that is not running is started (pg_ctlcluster);
# - the server's configuration is reloaded (pg_reload_conf(), no systemd needed); when the
#   server does not yet listen on the network (listen_addresses, TAVREL_ADRESY, default
#   '*'), it is restarted (pg_ctlcluster on Debian, pg_ctl elsewhere).
# Run again, it changes nothing that is already in place (a new password is set when given).
# The superuser reached through the server's socket (TAVREL_SUPER, default postgres; socket
# folder PGHOST, default /var/run/postgresql) does the work; as root psql runs as the owner
# of the data folder, so no sudo is needed.
set -euo pipefail

if [ $# -lt 3 ]; then
  sed -n '2,5p' "$0" >&2
  exit 2
fi
dane=$1
port=$2
host=$3
rola=${4:-piw}
baza=${5:-tavrel}
urzad=${TAVREL_URZAD:-/etc/tavrel}
super=${TAVREL_SUPER:-postgres}
gniazdo=${PGHOST:-/var/run/postgresql}
adresy=${TAVREL_ADRESY:-*}

[ -d "$dane" ] || { echo "No server data folder: $dane" >&2; exit 1; }
wlasciciel=$(stat -c %U "$dane")

jako_serwer() {
  if [ "$(id -u)" -eq 0 ] && [ "$wlasciciel" != root ]; then runuser -u "$wlasciciel" -- "$@"; else "$@"; fi
}
psql_su() {
  jako_serwer psql -X -q -At -v ON_ERROR_STOP=1 -h "$gniazdo" -p "$port" -U "$super" "$@"
}

# Debian's cluster of that data folder ("15 main"), when it is one.
klaster=""
if command -v pg_lsclusters >/dev/null; then
  klaster=$(pg_lsclusters -h | awk -v d="$(readlink -f "$dane")" '$6 == d { print $1 " " $2 }')
fi

jako_serwer test -w "$dane" || { echo "The server's account ($wlasciciel) cannot write $dane" >&2; exit 1; }
# Where systemd does not run, the installed cluster may not have been started.
if ! psql_su -d postgres -c "SELECT 1" >/dev/null 2>&1 && [ -n "$klaster" ]; then
  # shellcheck disable=SC2086
  pg_ctlcluster $klaster start
fi
psql_su -d postgres -c "SELECT 1" >/dev/null || { echo "The server does not answer on $gniazdo, port $port" >&2; exit 1; }

# The role and its password (passed to psql as a variable, which psql quotes).
jest_rola=$(psql_su -d postgres -v r="$rola" <<<"SELECT count(*) FROM pg_roles WHERE rolname = :'r'")
if [ -z "${TAVREL_HASLO:-}" ] && [ "$jest_rola" = 0 ]; then
  read -r -s -p "Password for $rola: " TAVREL_HASLO; echo
  read -r -s -p "Again: " powtorzone; echo
  [ "$TAVREL_HASLO" = "$powtorzone" ] || { echo "The passwords differ" >&2; exit 1; }
  [ -n "$TAVREL_HASLO" ] || { echo "An empty password" >&2; exit 1; }
fi
psql_su -d postgres -v r="$rola" <<'SQL'
SET client_min_messages = warning;
SELECT format('CREATE ROLE %I LOGIN', :'r') WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'r') \gexec
SQL
if [ -n "${TAVREL_HASLO:-}" ]; then
  psql_su -d postgres -v r="$rola" -v h="$TAVREL_HASLO" <<'SQL'
SET password_encryption = 'scram-sha-256';
SELECT format('ALTER ROLE %I PASSWORD %L', :'r', :'h') \gexec
SQL
fi

# The database with the Polish collation of ICU.
psql_su -d postgres -v r="$rola" -v b="$baza" <<'SQL'
SELECT format('CREATE DATABASE %I OWNER %I ENCODING ''UTF8'' LOCALE_PROVIDER icu ICU_LOCALE ''pl-PL'' '
              'LOCALE ''C.UTF-8'' TEMPLATE template0', :'b', :'r')
 WHERE NOT EXISTS (SELECT 1 FROM pg_database WHERE datname = :'b') \gexec
SQL

# A working database an older version put on the server (schema ".robot.mdb"): each
# workstation keeps its own, and a shared one mixes the workstations' printouts.
psql_su -d "$baza" <<'SQL' >/dev/null
SET client_min_messages = warning;
SELECT format('DROP SCHEMA %I CASCADE', nspname) FROM pg_namespace WHERE ltrim(lower(nspname), '.') LIKE 'robot%' \gexec
SQL

# The office authority, made once; its key never leaves this folder.
mkdir -p "$urzad"
if [ ! -f "$urzad/ca.key" ] || [ ! -f "$urzad/ca.crt" ]; then
  (umask 077; openssl req -new -x509 -days 3650 -nodes -subj "/CN=Urząd certyfikacji PIW" -utf8 \
     -keyout "$urzad/ca.key" -out "$urzad/ca.crt" 2>/dev/null)
  chmod 644 "$urzad/ca.crt"
fi

# The server's certificate for HOST, signed by the authority, in the data folder. One already
# there is kept while it comes from this authority, names HOST, holds for a month more and
# fits its key: the workstations see the same server as before.
if [[ $host =~ ^[0-9.]+$|: ]]; then san="IP:$host"; sprawdz=-checkip; else san="DNS:$host"; sprawdz=-checkhost; fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
certyfikat_wazny() {
  jako_serwer test -f "$dane/tavrel_server.crt" && jako_serwer test -f "$dane/tavrel_server.key" || return 1
  jako_serwer cat "$dane/tavrel_server.crt" > "$tmp/obecny.crt" || return 1
  openssl verify -CAfile "$urzad/ca.crt" "$tmp/obecny.crt" >/dev/null 2>&1 || return 1
  openssl x509 -in "$tmp/obecny.crt" -noout -checkend $((30 * 24 * 3600)) >/dev/null 2>&1 || return 1
  openssl x509 -in "$tmp/obecny.crt" -noout "$sprawdz" "$host" 2>/dev/null | grep -q " does match " || return 1
  # The key is read through a pipe only, as it is written.
  [ "$(openssl x509 -in "$tmp/obecny.crt" -noout -pubkey 2>/dev/null)" = \
    "$(jako_serwer cat "$dane/tavrel_server.key" | openssl pkey -pubout 2>/dev/null)" ]
}
if certyfikat_wazny; then
  echo "Kept: the server's certificate for $host, still valid."
else
  (umask 077
   openssl req -new -nodes -subj "/CN=$host" -keyout "$tmp/server.key" -out "$tmp/server.csr" 2>/dev/null
   openssl x509 -req -in "$tmp/server.csr" -days 825 -CA "$urzad/ca.crt" -CAkey "$urzad/ca.key" \
     -CAcreateserial -CAserial "$tmp/ca.srl" -extfile <(printf 'subjectAltName=%s\n' "$san") \
     -out "$tmp/server.crt" 2>/dev/null)
  # Passed through a pipe: the key is never readable by others on the way.
  for f in server.crt server.key; do
    jako_serwer sh -c 'umask 077; cat > "$1"' sh "$dane/tavrel_$f" < "$tmp/$f"
  done
fi

# Encryption on, and the role let in over the network only encrypted, with its password.
psql_su -d postgres -v d="$dane" -v a="$adresy" <<'SQL' >/dev/null
ALTER SYSTEM SET ssl = on;
SELECT format('ALTER SYSTEM SET ssl_cert_file = %L', :'d' || '/tavrel_server.crt') \gexec
SELECT format('ALTER SYSTEM SET ssl_key_file = %L', :'d' || '/tavrel_server.key') \gexec
SELECT format('ALTER SYSTEM SET listen_addresses = %L', :'a') \gexec
SQL
hba=$(psql_su -d postgres -c "SHOW hba_file")
znacznik="# tavrel: $baza $rola"
if ! jako_serwer grep -qxF "$znacznik" "$hba"; then
  # First in the file: the first line that fits a link decides.
  jako_serwer sh -c 'f=$1; shift; { printf "%s\n" "$@"; cat "$f"; } > "$f.tavrel" && cat "$f.tavrel" > "$f" && rm -f "$f.tavrel"' \
    sh "$hba" "$znacznik" \
    "hostnossl $baza $rola all reject" \
    "hostssl $baza $rola all scram-sha-256"
fi
psql_su -d postgres -c "SELECT pg_reload_conf()" >/dev/null

# listen_addresses takes a restart.
teraz=$(psql_su -d postgres -c "SHOW listen_addresses")
if [ "$teraz" != "$adresy" ]; then
  if [ -n "$klaster" ]; then
    # shellcheck disable=SC2086
    pg_ctlcluster $klaster restart
  else
    bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
    jako_serwer "$bin/pg_ctl" -D "$dane" -w restart >/dev/null
  fi
fi
sleep 1
psql_su -d postgres -c "SHOW ssl" | grep -qx on || { echo "The server did not take the encryption settings" >&2; exit 1; }

echo "Ready: database $baza, role $rola, encrypted links for $host on port $port."
echo "Each workstation: $urzad/ca.crt copied to /etc/tavrel/ca.crt (never ca.key), and in"
echo "~/.config/Tavrel/tavrel.conf [baza] host=$host port=$port nazwa=$baza uzytkownik=$rola"
echo "sslmode=verify-full sslrootcert=/etc/tavrel/ca.crt; the password in ~/.pgpass (mode 600)."
