/*
 * Builds the select-list document from the validator's metadata. For one field it looks up the
 * field by its id. For all fields it gathers the fields of every container and keys each by name
 * or by path name, depending on whether the metadata marks field names as unique. Only fields of
 * type "NichtAbgeschlosseneEnumeration" add a list. The map sorts the lists by key, so the
 * document orders fields by byte order, not in metadata order.
 */
#include "comp/quorzrv2/SelectListService.h"

#include "comp/quorzrv2/CollectFelder.h"
#include "comp/quorzrv2/ErgebnisXml.h"
#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ScopeTracer.h"
#include "metadata/IMetaContainer.h"
#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/IMetaFeld.h"
#include "runtime/IVRValidator.h"
#include "util/xml/XmlStreamWriter.h"

#include <boost/any.hpp>

#include <map>
#include <vector>

namespace quor::zrv2 {

using varnokrules_35_0::IMetaContainer;
using varnokrules_35_0::IMetaFeld;

namespace {

const char* const kOffeneEnumeration = "NichtAbgeschlosseneEnumeration";

using Auswahllisten = std::map<std::string, std::vector<std::string>>;

// A missing "Feldtyp" reads as the empty text.
std::string feldtyp(const IMetaFeld& feld) {
    const boost::any& wert = feld.getWert("Feldtyp");
    // A value that is present but not a std::string makes any_cast throw bad_any_cast.
    return wert.empty() ? std::string() : boost::any_cast<const std::string&>(wert);
}

// Adds the field's values under `key` when its format is an open enumeration;
// a key already present keeps its list.
void sammle(const IMetaFeld& feld, const std::string& key, Auswahllisten& listen) {
    if (feldtyp(feld) != kOffeneEnumeration) {
        return;
    }
    const boost::any& werte = feld.getWert("EnumerationWerte");
    // emplace keeps the first list for a repeated key; this matters in the full listing when names
    // are not unique yet are used as keys.
    listen.emplace(key, werte.empty() ? std::vector<std::string>()
                                      : boost::any_cast<const std::vector<std::string>&>(werte));
}

void schreibe(const Auswahllisten& listen, std::string& output) {
    const std::string& ns = SelectListService::getNamespace();
    quor::util::xml::XmlStreamWriter writer(output, "UTF-8", true);
    writer.setDefaultNamespace(ns);
    writer.writeStartDocument("1.0", "UTF-8");
    writer.writeStartElement(ns, "QuorGetAuswahlListen");
    for (const auto& [key, werte] : listen) {
        writer.writeStartElement(ns, "AuswahlListe");
        writer.writeTextElement(ns, "Feldkennung", key);
        for (const std::string& wert : werte) {
            writer.writeTextElement(ns, "ListenElement", wert);
        }
        writer.writeEndElement();
    }
    writer.writeEndDocument();
}

} // namespace

const std::string& SelectListService::getNamespace() {
    static const std::string ns = std::string(kQuorNamespaceBasis) + "/QuorXML/1.0/QuorGetAuswahlListen";
    return ns;
}

SelectListService::SelectListService(varnokrules_35_0::IVRValidator& validator,
                                     quor::plugin2::iface::IPluginContext* context)
    : BasePluginService(context), meta_(validator.getMeta()) {}

int SelectListService::getSelectList(const std::string& feldId, std::string& output) {
    const ScopeTracer tracer(2, "quor::zrv2::SelectListService::getSelectList");
    Auswahllisten listen;
    int code = RC_OK;
    if (!feldId.empty()) {
        const boost::any antwort = meta_->getWertParams("MetaFeld", {boost::any(feldId)});
        // The pointer form of any_cast yields null instead of throwing when the answer holds no
        // field pointer.
        const IMetaFeld* const* feld = boost::any_cast<const IMetaFeld*>(&antwort);
        if (feld == nullptr || *feld == nullptr) {
            logZeile(1, "Keine Informationen zu Feld " + feldId + " gefunden.");
            return RC_KEINE_AUSWAHLLISTE;
        }
        sammle(**feld, feldId, listen);
    } else {
        const boost::any& eindeutigWert = meta_->getWert("Feldnamen_Eindeutig");
        // A missing flag counts as unique names, so the fields are then keyed by "Name".
        const bool eindeutig = eindeutigWert.empty() ? true : boost::any_cast<bool>(eindeutigWert);
        const char* const schluessel = eindeutig ? "Name" : "PfadName";
        std::vector<const IMetaFeld*> felder;
        for (const IMetaContainer* container :
             boost::any_cast<const std::vector<const IMetaContainer*>&>(meta_->getWert("ContainerListe"))) {
            if (container != nullptr) {
                collectFelder(*container, felder);
            }
        }
        for (const IMetaFeld* feld : felder) {
            const boost::any& name = feld->getWert(schluessel);
            const std::string* key = boost::any_cast<std::string>(&name);
            if (key == nullptr) {
                logZeile(4, "Keine Informationen zu Feld Feldkennung gefunden.");
                code = RC_INTERNER_FEHLER;
                // The first field without a string name stops the scan. The lists gathered up to
                // that point are still written, and then 610001032 is returned.
                break;
            }
            sammle(*feld, *key, listen);
        }
    }
    if (!listen.empty()) {
        schreibe(listen, output);
    }
    if (code != RC_OK) {
        return code;
    }
    // Tests output, not listen: when no list was found but the caller's output already held text,
    // the result is 0, not 610001008.
    if (output.empty()) {
        logZeile(2, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return RC_KEINE_AUSWAHLLISTE;
    }
    return RC_OK;
}

} // namespace quor::zrv2
