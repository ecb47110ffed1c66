/*
 * Serialises the single ZRVErklDaten of a request as NDS XML into a string. The order is payload
 * header, Vorsatz, then one Vordruck per group of values. Groups come from the metadata: each
 * field's container is looked up through its PfadName, and containers are ordered by their
 * position in ContainerListe. Renames change a group's name or drop it. A std::runtime_error
 * raised while writing the declaration is logged, turned into RC_NDS_SCHREIBFEHLER and leaves the
 * output unset. After the document ends, tabs and line breaks inside attribute values are turned
 * into character references.
 */
#include "comp/quorzrv2/ErklSteuerWriter.h"

#include "comp/quorzrv2/ErklVokabular.h"
#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/SchemaNamespace.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"
#include "host/iface/Factories.h"
#include "metadata/IMetaContainer.h"
#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/IMetaFeld.h"
#include "util/QuorDate.h"
#include "util/xml/XmlStreamWriter.h"

#include <boost/any.hpp>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;
namespace v = vokabular;
using quor::util::xml::XmlStreamWriter;
using varnokrules_35_0::IMetaDatenartVZApp;
using varnokrules_35_0::IMetaFeld;

namespace {

using Wert = ZRVDaten::Werte::value_type;

// A "Vordruck" of the output: one form instance of one container with one sub-area.
struct GruppenKey {
    int usb;
    std::string name;
    unsigned int position;
    int lfdNr;

    // Sub-area, then container position, then form instance; the name takes no part.
    bool operator<(const GruppenKey& o) const {
        // Groups iterate by sub-area first. All groups with one usb are therefore written
        // together, in container order, and within a container by lfdNr.
        if (usb != o.usb) {
            return usb < o.usb;
        }
        if (position != o.position) {
            return position < o.position;
        }
        return lfdNr < o.lfdNr;
    }
};

using ContainerOrder = std::map<std::string, std::pair<std::string, unsigned int>>;
using Gruppen = std::map<GruppenKey, std::vector<const Wert*>>;

void logFehler(const std::string& text) {
    if (auto* logger = getHostLogger()) {
        logger->log(iface::LOG_ERROR, text);
    }
}

// Maps each container name to its name and its index in ContainerListe. A null entry still
// advances the index, so for [A, null, B] the map holds A→0 and B→2. For a repeated name, emplace
// keeps the first position.
ContainerOrder buildContainerOrder(const IMetaDatenartVZApp& meta) {
    ContainerOrder order;
    const auto* liste = boost::any_cast<std::vector<const varnokrules_35_0::IMetaContainer*>>(
        &meta.getWert("ContainerListe"));
    // Without a list, every field later falls into the default entry ("", 0).
    if (liste == nullptr) {
        return order;
    }
    unsigned int position = 0;
    for (const auto* container : *liste) {
        if (container != nullptr) {
            const auto* name = boost::any_cast<std::string>(&container->getWert("Name"));
            const std::string text = name != nullptr ? *name : std::string();
            order.emplace(text, std::make_pair(text, position));
        }
        ++position;
    }
    return order;
}

// The field's metadata is fetched by its Feldidentifikator. A missing answer, an answer of another
// type, or a null pointer all throw, and write turns that into RC_NDS_SCHREIBFEHLER.
const IMetaFeld* findMetaFeld(const IMetaDatenartVZApp& meta, const ZRVIdentifier& id) {
    const boost::any antwort =
        meta.getWertParams("MetaFeld", std::vector<boost::any>{boost::any(ZRVIdentifier::getFeldidentifikator(id))});
    const auto* feld = boost::any_cast<const IMetaFeld*>(&antwort);
    if (feld == nullptr || *feld == nullptr) {
        throw std::runtime_error("Metainformationen für Feld \"" + id.getFeldId() + "\" nicht gefunden");
    }
    return *feld;
}

// The container of a field: the first segment of its metadata path.
std::string containerName(const IMetaFeld& feld) {
    const auto* pfad = boost::any_cast<std::string>(&feld.getWert("PfadName"));
    if (pfad == nullptr || pfad->empty()) {
        return std::string();
    }
    // The leading character is dropped and the text is cut at the next slash. "/A/B/c" gives "A",
    // and "/Abc" gives "Abc" because find yields npos.
    const std::string ohneAnfang = pfad->substr(1);
    return ohneAnfang.substr(0, ohneAnfang.find('/'));
}

GruppenKey findGruppe(const ZRVIdentifier& id, ContainerOrder& order, const IMetaFeld& feld) {
    // operator[] inserts a default ("", 0) for a container not in the list, so such fields share
    // position 0 with an empty name.
    const auto& eintrag = order[containerName(feld)];
    return GruppenKey{id.getUsb(), eintrag.first, eintrag.second, id.getIndizes()[0]};
}

Gruppen buildGruppen(const ZRVErklDaten& block, const IMetaDatenartVZApp& meta,
                     const ErklSteuerWriter::Umbenennungen& renames) {
    ContainerOrder order = buildContainerOrder(meta);
    Gruppen gruppen;
    for (const Wert& wert : block.getWerte()) {
        const ZRVIdentifier& id = wert.first;
        // Exactly two indices are required: the first becomes the group's lfdNr and the second the
        // Feld's index attribute.
        if (id.getIndizes().size() != 2) {
            throw std::runtime_error("IIdentifier indices Größe != 2!");
        }
        const IMetaFeld& feld = *findMetaFeld(meta, id);
        const auto umbenannt = renames.find(containerName(feld));
        // A rename to an empty name drops the container's fields before grouping, so no empty
        // Vordruck appears for it.
        if (umbenannt != renames.end() && umbenannt->second.empty()) {
            continue;
        }
        gruppen[findGruppe(id, order, feld)].push_back(&wert);
    }
    return gruppen;
}

// One character (UTF-8 sequence) or the whole text when it is at most one.
std::string formatKennzeichen(const IMetaFeld& feld) {
    const boost::any& wert = feld.getWert("FormatKennzeichen");
    const auto* text = boost::any_cast<std::string>(&wert);
    if (text == nullptr) {
        // Without a FormatKennzeichen, the format is "C".
        return "C";
    }
    std::size_t laenge = text->empty() ? 0 : 1;
    // The first byte is kept along with the UTF-8 continuation bytes (10xxxxxx) that follow it.
    // For "äx" (C3 A4 78), laenge goes 1, then 2, and stops at 78, giving "ä". An empty text gives
    // an empty format.
    while (laenge < text->size() && (static_cast<unsigned char>((*text)[laenge]) & 0xC0) == 0x80) {
        ++laenge;
    }
    return text->substr(0, laenge);
}

void writeNutzdatenHeader(XmlStreamWriter& w, const std::string& ns, const ZRVErklDaten& block) {
    w.writeStartElement(ns, v::NutzdatenHeader);
    w.writeAttribute(v::version, block.getHeaderVersion());
    w.writeTextElement(ns, v::NutzdatenTicket, block.getNutzdatenticket());
    w.writeStartElement(ns, v::Empfaenger);
    w.writeAttribute(v::id, block.getEmpfaengerId());
    w.writeCharacters(block.getEmpfaenger());
    w.writeEndElement();
    // Hersteller is written only when the product name or version is non-empty, and Zusatz only
    // when there are infos.
    if (!block.getProduktName().empty() || !block.getProduktVersion().empty()) {
        w.writeStartElement(ns, v::Hersteller);
        w.writeTextElementIfNotEmpty(ns, v::ProduktName, block.getProduktName());
        w.writeTextElementIfNotEmpty(ns, v::ProduktVersion, block.getProduktVersion());
        w.writeEndElement();
    }
    w.writeTextElementIfNotEmpty(ns, v::DatenLieferant, block.getDatenLieferant());
    if (!block.getZusatzInfos().empty()) {
        w.writeStartElement(ns, v::Zusatz);
        for (const std::string& info : block.getZusatzInfos()) {
            w.writeTextElement(ns, v::Info, info);
        }
        w.writeEndElement();
    }
    w.writeEndElement();
}

void writeErstellzeitpunkt(XmlStreamWriter& w, const std::string& ns, const ZRVErklDaten& block) {
    quor::util::QuorDate zeitpunkt;
    const std::string datum = block.getErstelldatum();
    // Date and time are parsed as one compact timestamp. When the date is empty, nothing is parsed
    // and zeitpunkt keeps its default value.
    if (!datum.empty() && !quor::util::QuorDate::parseCompactTimestamp(datum + block.getErstellzeit(), zeitpunkt)) {
        throw std::runtime_error("Erstellzeit ist falsch und kann im ErklSteuerWriter nicht geparst werden");
    }
    // Both elements are written in compact form: year, month and day, then hour, minute and
    // second, with no separators.
    w.writeTextElement(ns, v::Erstelldatum,
                       zeitpunkt.formatYear() + zeitpunkt.formatMonth() + zeitpunkt.formatDay());
    w.writeTextElement(ns, v::Erstellzeit,
                       zeitpunkt.formatHour() + zeitpunkt.formatMinute() + zeitpunkt.formatSecond());
}

void writeVorsatz(XmlStreamWriter& w, const std::string& ns, const ZRVErklDaten& block) {
    w.writeStartElement(ns, v::Vorsatz);
    w.writeAttribute(v::ordNrArt, block.getOrdNrArt());
    w.writeAttribute(v::unterfallart, block.getUnterfallart());
    w.writeAttribute(v::vorgang, block.getVorgang());
    w.writeTextElementIfNotEmpty(ns, v::StNr, block.getStNr());
    w.writeTextElementIfNotEmpty(ns, v::ID, block.getID());
    w.writeTextElementIfNotEmpty(ns, v::IDEhefrau, block.getIDEhefrau());
    w.writeTextElement(ns, v::Zeitraum, block.getZeitraum());
    writeErstellzeitpunkt(w, ns, block);
    w.writeTextElement(ns, v::AbsName, block.getAbsName());
    w.writeTextElement(ns, v::AbsStr, block.getAbsStr());
    w.writeTextElement(ns, v::AbsPlz, block.getAbsPlz());
    w.writeTextElement(ns, v::AbsOrt, block.getAbsOrt());
    w.writeTextElement(ns, v::Copyright, block.getCopyright());
    w.writeTextElement(ns, v::TeleNummer, block.getTeleNummer());
    w.writeEndElement();
}

void writeFelder(XmlStreamWriter& w, const std::string& ns, int usb, const std::vector<const Wert*>& felder,
                 const IMetaDatenartVZApp& meta) {
    for (const Wert* wert : felder) {
        const ZRVIdentifier& id = wert->first;
        const IMetaFeld& feld = *findMetaFeld(meta, id);
        const auto* transient = boost::any_cast<bool>(&feld.getWert("TransientField"));
        // A field whose metadata lacks the TransientField flag stops the whole declaration. A
        // field marked transient is left out of the output.
        if (transient == nullptr) {
            throw std::runtime_error("Nutzdatenfeld-Kennzeichen für Feld \"" + id.getFeldId() + "\" nicht gefunden");
        }
        if (*transient) {
            continue;
        }
        // Without a sub-area, Feld is an empty element. Otherwise Feld is opened so a Kz child can
        // follow.
        if (usb == ZRVIdentifier::KEIN_USB) {
            w.writeEmptyElement(ns, v::Feld);
        } else {
            w.writeStartElement(ns, v::Feld);
        }
        w.writeAttribute(v::format, formatKennzeichen(feld));
        std::string index = std::to_string(id.getIndizes()[1]);
        // Single-digit indices are padded to two digits: 7 gives "07", 12 stays "12".
        if (index.size() == 1) {
            index.insert(0, "0");
        }
        w.writeAttribute(v::index, index);
        w.writeAttribute(v::nr, ZRVIdentifier::getFeldidentifikator(id));
        w.writeAttribute(v::wert, wert->second);
        if (usb != ZRVIdentifier::KEIN_USB) {
            w.writeEmptyElement(ns, v::Kz);
            w.writeAttribute(v::usb, std::to_string(usb));
            // The Kz is empty, so this end pairs with the Feld opened above.
            w.writeEndElement();
        }
    }
}

void writeVordrucke(XmlStreamWriter& w, const std::string& ns, iface::IPluginContext* context,
                    const ZRVErklDaten& block, const IMetaDatenartVZApp& meta,
                    const ErklSteuerWriter::Umbenennungen& renames) {
    const Gruppen gruppen = buildGruppen(block, meta, renames);
    std::unique_ptr<iface::IFortschritt> progress;
    // Progress is optional and is reported in phase 20 before each group, then once more as
    // complete.
    if (const auto factory = iface::getFactoryFunc<iface::FACTORY_FORTSCHRITT>()) {
        progress.reset(factory(context));
    }
    const int anzahl = static_cast<int>(gruppen.size());
    int nummer = 0;
    for (const auto& gruppe : gruppen) {
        if (progress) {
            progress->progress(20, nummer, anzahl);
        }
        const GruppenKey& key = gruppe.first;
        w.writeStartElement(ns, v::Vordruck);
        w.writeAttribute(v::lfdNr, std::to_string(key.lfdNr));
        const auto umbenannt = renames.find(key.name);
        // A renamed container is written under its new name; every other group keeps its container
        // name.
        w.writeAttribute(v::name, umbenannt != renames.end() ? umbenannt->second : key.name);
        writeFelder(w, ns, key.usb, gruppe.second, meta);
        w.writeEndElement();
        ++nummer;
    }
    if (progress) {
        progress->progress(20, anzahl, anzahl);
    }
}

void writeJahressteuererklaerung(XmlStreamWriter& w, const std::string& ns, iface::IPluginContext* context,
                                 const ZRVErklDaten& block, const IMetaDatenartVZApp& meta,
                                 const ErklSteuerWriter::Umbenennungen& renames) {
    w.writeStartElement(ns, v::Jahressteuererklaerung);
    w.writeAttribute(v::version, "1");
    writeVorsatz(w, ns, block);
    writeVordrucke(w, ns, context, block, meta, renames);
    w.writeEndElement();
}

// The stream writer leaves tabs and line breaks in attribute values as they
// are, and every reader turns them into blanks (attribute-value
// normalisation). As character references they survive. Pretty printing
// never puts anything between the quotes, and quotes inside values are
// escaped, so a quote always opens or closes a value.
void schuetzeAttributwerte(std::string& text) {
    // A small state machine outside tags, inside a tag and inside a quoted value. Only characters
    // inside a value are rewritten, so "a<TAB>b" becomes "a&#9;b", while text content and the
    // markup are copied unchanged.
    std::string ergebnis;
    ergebnis.reserve(text.size());
    bool imTag = false;
    bool imWert = false;
    for (const char c : text) {
        if (imWert) {
            // The closing quote ends the value and is still copied by the append below.
            if (c == '"') {
                imWert = false;
            } else if (c == '\t') {
                ergebnis += "&#9;";
                continue;
            } else if (c == '\n') {
                ergebnis += "&#10;";
                continue;
            } else if (c == '\r') {
                ergebnis += "&#13;";
                continue;
            }
        } else if (imTag) {
            if (c == '"') {
                imWert = true;
            } else if (c == '>') {
                imTag = false;
            }
        } else if (c == '<') {
            imTag = true;
        }
        ergebnis += c;
    }
    text.swap(ergebnis);
}

} // namespace

int ErklSteuerWriter::write(iface::IPluginContext* context, iface::IProcessingRequest& request,
                            const IMetaDatenartVZApp& meta, const Umbenennungen& renames) {
    // The output requires exactly one payload element, and it must be a declaration block. Each of
    // these checks logs and answers RC_KEINE_NUTZDATEN before anything is written.
    const auto* liste = dynamic_cast<const ZRVNutzdatenListe*>(request.getNutzdaten());
    if (liste == nullptr) {
        logFehler("Nutzdatenliste entspricht nicht dem richtigen Typ");
        return RC_KEINE_NUTZDATEN;
    }
    if (liste->size() != 1) {
        logFehler("Falsche Anzahl an Nutzdaten Elementen in der Nutzdatenliste");
        return RC_KEINE_NUTZDATEN;
    }
    // A payload block of another kind is a wrong payload list as well, not a
    // failure to leave through the host.
    const auto* block = dynamic_cast<const ZRVErklDaten*>(liste->get(0));
    if (block == nullptr) {
        logFehler("Nutzdatenliste entspricht nicht dem richtigen Typ");
        return RC_KEINE_NUTZDATEN;
    }

    std::string text;
    // The writer appends into text, which is published only after the document has been completed.
    XmlStreamWriter w(text, "UTF-8", true);
    const std::string ns = getSchemaNamespaceUri(context);
    w.setDefaultNamespace(ns);
    w.setDefaultNamespaceDeclared(true);
    w.writeStartElement(ns, v::Nutzdatenblock);
    // Only errors raised after this point, inside the declaration, are caught. The header and its
    // enclosing elements are written outside the try block.
    writeNutzdatenHeader(w, getSchemaNamespaceUri(context), *block);
    w.writeStartElement(ns, v::Nutzdaten);
    int result = RC_OK;
    try {
        writeJahressteuererklaerung(w, ns, context, *block, meta, renames);
    } catch (const std::runtime_error& e) {
        logFehler(std::string("Fehler beim Schreiben der NDS-XML: ") + e.what());
        result = RC_NDS_SCHREIBFEHLER;
    }
    // On failure the partial text is discarded and the request's output is not set.
    if (result == RC_OK) {
        w.writeEndDocument();
        // The protection runs on the finished text, after writeEndDocument has closed all open
        // elements.
        schuetzeAttributwerte(text);
        request.setOutput(text);
    }
    return result;
}

} // namespace quor::zrv2
