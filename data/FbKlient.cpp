#include "data/FbKlient.h"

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

QString tekstStatusu(Firebird::IStatus* status)
{
    std::vector<char> bufor(2048);
    util()->formatStatus(bufor.data(), static_cast<unsigned>(bufor.size()), status);
    // The client formats in the connection's character set, which is UTF8.
    return QString::fromUtf8(bufor.data()).trimmed();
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
