#include "comp/quorzrv2/DruckvorlageInfo.h"

namespace quor::zrv2 {

const DruckvorlageInfo& estDruckvorlage() {
    static const DruckvorlageInfo info{"1.4-2.10", "10", "2018", "2018_10.xml", 1642668};
    return info;
}

const DruckvorlageInfo& leereDruckvorlage() {
    static const DruckvorlageInfo info{"", "", "", "", 0};
    return info;
}

std::string getDruckvorlageInformation(const DruckvorlageInfo& info) {
    return info.dateiname + "*" + info.version;
}

} // namespace quor::zrv2
