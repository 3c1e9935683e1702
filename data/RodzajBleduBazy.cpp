#include "data/RodzajBleduBazy.h"

#include "data/FbBlad.h"

#include <ibase.h>

RodzajBleduBazy RodzajBledu(const BladBazy& b)
{
    if (b.ma(isc_foreign_key) || b.ma(isc_foreign_key_notfound)) {
        if (b.ma(isc_foreign_key_references_present))
            return RodzajBleduBazy::SaPowiazania;
        return RodzajBleduBazy::BrakPowiazanego;
    }
    if (b.ma(isc_update_conflict) || b.ma(isc_lock_conflict) || b.ma(isc_deadlock) || b.ma(isc_lock_timeout))
        return RodzajBleduBazy::Konflikt;
    if (b.ma(isc_login) || b.ma(isc_login_error))
        return RodzajBleduBazy::OdmowaLogowania;
    if (b.ma(isc_no_priv))
        return RodzajBleduBazy::BrakUprawnien;
    // The network codes come first as "unable to complete network request";
    // the second code tells whether the connection was never made.
    // A port that takes the connection and never answers ends, at the
    // client's connection limit, as a rejected connection.
    if (b.ma(isc_net_connect_err) || b.ma(isc_net_lookup_err) || b.ma(isc_net_connect_listen_err) ||
        b.ma(isc_net_server_shutdown) || b.ma(isc_connect_reject))
        return RodzajBleduBazy::SerwerNiedostepny;
    if (b.ma(isc_network_error) || b.ma(isc_net_read_err) || b.ma(isc_net_write_err) || b.ma(isc_conn_lost) ||
        b.ma(isc_lost_db_connection) || b.ma(isc_att_shutdown))
        return RodzajBleduBazy::ZerwanePolaczenie;
    if ((b.ma(isc_io_error) && (b.ma(isc_io_open_err) || b.ma(isc_io_access_err))) || b.ma(isc_unavailable) ||
        b.ma(isc_shutdown))
        return RodzajBleduBazy::BazaNiedostepna;
    return RodzajBleduBazy::Inny;
}
