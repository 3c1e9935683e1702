#!/usr/bin/env bash
# Starts the Firebird server on 127.0.0.1 with the SYSDBA password the tests
# use. Needs root. Safe to run again.
set -euo pipefail
haslo="${ISC_PASSWORD:-bluecanoe}"
konf=/etc/firebird/3.0/firebird.conf
bezpieczenstwo=/var/lib/firebird/3.0/system/security3.fdb

/etc/init.d/firebird3.0 stop > /dev/null 2>&1 || true
pkill -x firebird > /dev/null 2>&1 || true

# Only the loopback interface.
if grep -Eq '^[[:space:]]*RemoteBindAddress' "$konf"; then
    sed -i -E 's/^[[:space:]]*RemoteBindAddress.*/RemoteBindAddress = 127.0.0.1/' "$konf"
else
    echo 'RemoteBindAddress = 127.0.0.1' >> "$konf"
fi

# Set with the server stopped: the file named in SYSDBA.password is not
# necessarily the password in force.
echo "create or alter user SYSDBA password '${haslo}';" |
    isql-fb -q -user SYSDBA "$bezpieczenstwo" > /dev/null

/etc/init.d/firebird3.0 start > /dev/null
for _ in $(seq 1 50); do
    if (exec 3<>/dev/tcp/127.0.0.1/3050) 2> /dev/null; then
        echo "Serwer Firebird działa na 127.0.0.1:3050"
        exit 0
    fi
    sleep 0.2
done
echo "Serwer Firebird nie wystartował" >&2
exit 1
