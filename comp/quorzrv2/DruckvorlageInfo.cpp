/*
 * Gives the descriptors and the raw bytes of the embedded print template. The descriptors are
 * function-local statics, built on first use and shared by every caller.
 */
#include "comp/quorzrv2/DruckvorlageInfo.h"

namespace quor::zrv2 {

namespace {
#include "comp/quorzrv2/DruckvorlageBytes.inc"
} // namespace

const DruckvorlageInfo& estDruckvorlage() {
    static const DruckvorlageInfo info{"1.4-2.10", "10", "2018", "2018_10.xml", kDruckvorlage2018_10Inflated};
    return info;
}

const DruckvorlageInfo& leereDruckvorlage() {
    static const DruckvorlageInfo info{"", "", "", "", 0};
    return info;
}

const unsigned char* estDruckvorlageDaten() { return kDruckvorlage2018_10; }

int estDruckvorlageLaenge() { return kDruckvorlage2018_10Length; }

} // namespace quor::zrv2
