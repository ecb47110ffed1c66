/*
 * Wires the generated tables of data kind 10 for 2018 into an embedded MetaDatenartVZApp and
 * forwards the data-kind interface to it. The constructor hands the model the header, field, rule
 * and container tables, sets no XML reader or writer, and installs the additive mandatory fields,
 * the legal character set and the blocks of seven-digit field ids. getInstance builds the object
 * once in a function-local static. getProperty answers from the header record alone, and the
 * remaining methods delegate to the model.
 */
#include "generated/quor_10_2018/Meta_quor_10_2018.h"

#include <locale>
#include <sstream>
#include <stdexcept>

#include "generated/quor_10_2018/AdditivPflichtfelder.h"
#include "generated/quor_10_2018/MetaTabellen.h"
#include "metadata/IMetaDataValidierung.h"
#include "metadata/MetaDataValidierungIntern.h"

namespace quor_10_2018 {

using namespace varnokrules_35_0;

Meta_quor_10_2018::Meta_quor_10_2018()
    : meta_(&kopfRecord(), feldRecordChunks(), regelRecordChunks(), containerRecords(), &createFormatDefinition,
            &indexRecord()) {
    meta_.setXMLWriter(nullptr);
    meta_.setXMLReader(nullptr);
    meta_.setAdditivPflichtfeld(getAdditivPflichtfelder(meta_.getMetaDataValidierung()));
    const std::vector<char16_t> einheiten = legaleZeichen();
    const Zeichensatz zeichen(einheiten.begin(), einheiten.end());
    meta_.getMetaDataValidierung()->setZeichensatz(zeichen);
    // The field table describes only the fields the rules and the reading need; the data kind
    // has more. An id of a form's block that the table lacks is therefore kept, not refused.
    std::set<std::string> bloecke;
    for (const GenFeldRecord* const* chunk = feldRecordChunks(); *chunk != nullptr; ++chunk) {
        // Each chunk ends with a record whose pfadName is null and the chunk list with a null
        // pointer, so both loops stop on those terminators.
        for (const GenFeldRecord* r = *chunk; r->pfadName != nullptr; ++r) {
            const std::string id(r->uniqueName);
            // Example: field id "1234567" adds block "123"; "123456" or "12a4567" add nothing.
            if (id.size() == 7 && id.find_first_not_of("0123456789") == std::string::npos) {
                bloecke.insert(id.substr(0, 3));
            }
        }
    }
    meta_.getMetaDataValidierung()->setUnbeschriebeneFeldbloecke(std::move(bloecke));
}

Meta_quor_10_2018::~Meta_quor_10_2018() = default;

Meta_quor_10_2018* Meta_quor_10_2018::getInstance() {
    static Meta_quor_10_2018 instanz;
    return &instanz;
}

boost::any Meta_quor_10_2018::getProperty(const std::string& key) {
    const GenHeaderRecord& kopf = kopfRecord();
    // A null header text becomes an empty string rather than an empty any.
    auto text = [](const char* t) { return boost::any(std::string(t ? t : "")); };
    if (key == "Datenart") return text(kopf.datenart);
    if (key == "LangName") return text(kopf.langName);
    // AppVersion is "" in this header, so the key yields an empty any, not an empty string.
    if (key == "AppVersion")
        return kopf.appVersion && *kopf.appVersion ? text(kopf.appVersion) : boost::any();
    if (key == "Version") return text(kopf.version);
    if (key == "Anwendung") return text(kopf.anwendung);
    if (key == "BranchUrsprung") return text(kopf.branchUrsprung);
    if (key == "VRVersion") return text(kopf.vrVersion);
    if (key == "Dezimaltrenner") return boost::any(kopf.dezimaltrenner);
    if (key == "VZbasiert") return boost::any(kopf.vzBasiert);
    // MaxAnzahlUSB is -1 in the header and is reported as no value instead.
    if (key == "MaxAnzahlUSB") return boost::any();
    if (key == "VRServletname") return text(kopf.vrServletname);
    if (key == "VRHostname") return text(kopf.vrHostname);
    if (key == "Feldnamen_Eindeutig") return boost::any(kopf.feldnamenEindeutig);
    if (key == "MitOberflaeche") return boost::any(kopf.mitOberflaeche);
    if (key == "Teilgenerierung") return boost::any(kopf.teilgenerierung);
    if (key == "Jahressteuer") return boost::any(kopf.jahressteuer);
    // VZ is 2018 in the header and comes back as the string "2018".
    if (key == "VZ") {
        // The classic locale keeps the year free of digit grouping whatever the process locale is.
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << kopf.vz;
        return boost::any(out.str());
    }
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

const std::set<std::string>& Meta_quor_10_2018::getSchluessel() const { return meta_.getSchluessel(); }

const std::string& Meta_quor_10_2018::getName() const { return meta_.getName(); }

const boost::any& Meta_quor_10_2018::getWert(const std::string& key) const { return meta_.getWert(key); }

boost::any Meta_quor_10_2018::getWertParams(const std::string& key, const std::vector<boost::any>& params) const {
    return meta_.getWertParams(key, params);
}

bool Meta_quor_10_2018::isFlag5() const { return false; }

const varnokrules_35_0::IMetaFeld* Meta_quor_10_2018::findFeld(const std::string& name) const {
    return meta_.findFeld(name);
}

MetaDataValidierungIntern* Meta_quor_10_2018::getMetaDataValidierung() const {
    return meta_.getMetaDataValidierung();
}

} // namespace quor_10_2018
