#pragma once
#include <string>

namespace quor::zrv2 {

// Descriptor of an embedded print template.
struct DruckvorlageInfo {
    std::string version;   // template version
    std::string datenart;  // data-kind number of the rule base
    std::string vz;        // assessment year
    std::string dateiname; // template file name
    int groesse;           // size of the inflated template in bytes
};

// The descriptor of the income-tax print template ("2018_10.xml", version "1.4-2.10").
const DruckvorlageInfo& estDruckvorlage();
// The all-empty descriptor (size 0) of a data kind without print template.
const DruckvorlageInfo& leereDruckvorlage();

// The embedded print template "2018_10.xml": a zlib stream that inflates to
// estDruckvorlage().groesse bytes of UTF-8 XML, followed by the tag
// "@(#)DruckVorlage|<stream bytes>|<inflated bytes>|2018_10.xml" and a zero
// byte. Constant data of the library.
const unsigned char* estDruckvorlageDaten();
// Its length: stream, tag and zero byte.
int estDruckvorlageLaenge();

} // namespace quor::zrv2
