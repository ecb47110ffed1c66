#include "generated/quor_10_2018/MetaTabellen.h"

#include "formats/FormatParameter.h"

namespace quor_10_2018 {
namespace {

using namespace varnokrules_35_0;

// Generated from data/fields.tsv and data/containers.tsv by tools/gen_meta_tables.py.
#include "quor_10_2018/MetaTables.inc"

const char* const kKeineTexte[] = {nullptr};
const GenSortInfoRecord kKeineSortierung[] = {{nullptr, nullptr}};

const GenHeaderRecord kKopf = {
    "35.0.1",          // VRVersion
    ',',               // Dezimaltrenner
    false,             // no transfer target
    false,             // no source data kind
    kKeineTexte,       // ApplikationsBedingungen
    kKeineSortierung,  // SortInfo
    "10",              // Datenart
    "10",              // LangName
    2018,              // VZ
    2018,              // VZFuerDatumsErgaenzung
    "",                // AppVersion
    "quor",            // Anwendung
    "1.4",             // Version
    "2.10",            // BranchUrsprung
    true,              // VZbasiert
    -1,                // MaxAnzahlUSB: none
    "generator version 5.0.1 (Build: 2019-05-31T18:49:23MESZ)",  // VRServletname
    "quorgen01",       // VRHostname
    true,              // Feldnamen_Eindeutig
    false,             // Teilgenerierung
    false,             // MitOberflaeche
    true,              // Jahressteuer
    true,              // EncodingUTF8
};

const GenRegelRecord kKeineRegeln[] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const GenRegelRecord* const kRegelChunks[] = {kKeineRegeln, kKeineRegeln, kKeineRegeln,
                                              kKeineRegeln, kKeineRegeln, kKeineRegeln, nullptr};

// The legal characters as closed ranges of UTF-16 code units, in table order.
struct Bereich {
    char16_t von;
    char16_t bis;
};
const Bereich kLegaleZeichen[] = {
    {0x000A, 0x000A}, {0x000D, 0x000D}, {0x0020, 0x007E}, {0x00A1, 0x00A3}, {0x00A5, 0x00A5},
    {0x00A7, 0x00A7}, {0x00AA, 0x00AC}, {0x00AE, 0x00B3}, {0x00B5, 0x00B6}, {0x00B9, 0x00BB},
    {0x00BF, 0x00BF}, {0x00C0, 0x00FF}, {0x0152, 0x0153}, {0x0160, 0x0161}, {0x0178, 0x0178},
    {0x017D, 0x017E}, {0x20AC, 0x20AC},
};

} // namespace

const GenHeaderRecord& kopfRecord() { return kKopf; }

const GenFeldRecord* const* feldRecordChunks() { return kFeldChunks; }

const GenRegelRecord* const* regelRecordChunks() { return kRegelChunks; }

const GenContainerRecord* containerRecords() { return kContainer; }

const GenIndexRecord& indexRecord() { return kIndex; }

int anzahlFeldRecords() { return kAnzahlFelder; }

int anzahlContainerRecords() { return kAnzahlContainer; }

std::vector<char16_t> legaleZeichen() {
    std::vector<char16_t> zeichen;
    zeichen.reserve(189);
    for (const Bereich& b : kLegaleZeichen)
        for (char32_t c = b.von; c <= b.bis; ++c) zeichen.push_back(static_cast<char16_t>(c));
    return zeichen;
}

} // namespace quor_10_2018
