#include "data/FbKlient.h"

#include "data/FbPolaczenie.h"
#include "data/RodzajBleduBazy.h"

#include <vector>

#include <ibase.h>

namespace FbKlient {

Firebird::IMaster* master()
{
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IProvider* dostawca()
{
    static Firebird::IProvider* p = master()->getDispatcher();
    return p;
}

Firebird::IUtil* util()
{
    static Firebird::IUtil* u = master()->getUtilInterface();
    return u;
}

void poBledzie(const BladBazy& blad)
{
    const RodzajBleduBazy rodzaj = RodzajBledu(blad);
    if (rodzaj == RodzajBleduBazy::ZerwanePolaczenie || rodzaj == RodzajBleduBazy::SerwerNiedostepny)
        FbPolaczenie::SprawdzPoZerwaniu();
}

QString tekstStatusu(Firebird::IStatus* status)
{
    std::vector<char> bufor(2048);
    util()->formatStatus(bufor.data(), static_cast<unsigned>(bufor.size()), status);
    // The client formats in the connection's character set, which is UTF8.
    return QString::fromUtf8(bufor.data()).trimmed();
}

std::vector<intptr_t> kodyStatusu(Firebird::IStatus* status)
{
    std::vector<intptr_t> kody;
    // Clusters of a type and its value(s), ended by isc_arg_end; only the
    // error codes are kept, the texts and numbers they carry are in the
    // formatted message.
    for (const intptr_t* v = status->getErrors(); v && *v != isc_arg_end;) {
        const intptr_t typ = *v++;
        if (typ == isc_arg_cstring) {
            v += 2;
            continue;
        }
        if (typ == isc_arg_gds)
            kody.push_back(*v);
        ++v;
    }
    return kody;
}

}  // namespace FbKlient

void FbKlient::zakoncz()
{
    try {
        wywolaj([](Firebird::ThrowStatusWrapper& st) { dostawca()->shutdown(&st, 5000, fb_shutrsn_app_stopped); });
    } catch (...) {
        // Ending anyway.
    }
}
