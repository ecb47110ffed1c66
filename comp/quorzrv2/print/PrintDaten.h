#pragma once
#include "comp/quorzrv2/ZRVIdentifier.h"
#include "host/iface/IControlData.h"
#include "host/iface/IPrintDaten.h"
#include "host/iface/ISteuernummerService.h"

#include <string>

namespace varnokrules_35_0 {
class IVRValidator;
class IMetaFeld;
} // namespace varnokrules_35_0

namespace quor::zrv2 {

class ZRVDaten;

// The print engine's view of one payload block: values and iteration over
// the block, the print-relevant metadata of each field (through the
// validator's metadata) and the facts of the print run. Lives for one block's
// PDF on the print driver's stack; used on the thread of the print request only.
class PrintDaten : public quor::plugin2::iface::IPrintDaten {
public:
    // Nothing is owned but the file name; the hide flag starts false.
    PrintDaten(ZRVDaten* block, int blockIndex, int blockAnzahl, varnokrules_35_0::IVRValidator* validator,
               quor::plugin2::iface::IControlData* steuerdaten, const std::string& dateiname,
               quor::plugin2::iface::ISteuernummerService* steuernummern);
    ~PrintDaten() override;

    // The block's value; empty when it has none or the identifier is not one of the runtime's.
    std::string getWert(const quor::plugin2::iface::IPrintIdentifier& id) const override;
    quor::plugin2::iface::IPrintDatenIterator* getIterator() const override;
    std::string getFeldname(const quor::plugin2::iface::IPrintIdentifier& id) const override;
    // Empty when hidden; otherwise the metadata's Kennzahl at the identifier's indices.
    std::string getKennzahl(const quor::plugin2::iface::IPrintIdentifier& id) const override;
    std::string getFeldtyp(const quor::plugin2::iface::IPrintIdentifier& id) const override;
    // Empty when hidden; otherwise the metadata's Sachbereich at the identifier's indices.
    std::string getSachbereich(const quor::plugin2::iface::IPrintIdentifier& id) const override;
    // The display text at the place of the first enumeration value equal to `wert`;
    // `wert` itself when there is none, the field is unknown or the lists differ in
    // length; empty (level-4 log) when the field has no such lists.
    std::string getOberflaechenwert(const std::string& feld, const std::string& wert) const override;
    std::string getSonderdruck(const quor::plugin2::iface::IPrintIdentifier& id) const override;
    std::string getFormat(const quor::plugin2::iface::IPrintIdentifier& id) const override;
    // -1 when the field's metadata holds no value; 0 for an unknown field.
    int getNachkommastellen(const quor::plugin2::iface::IPrintIdentifier& id) const override;
    bool isErsteSeiteFeld(const quor::plugin2::iface::IPrintIdentifier& id) const override;
    // Always false.
    bool isKennzahlIgnoriert(const quor::plugin2::iface::IPrintIdentifier& id) const override;
    bool isFeldnamenEindeutig() const override;
    quor::plugin2::iface::IControlData* getControlData() const override { return steuerdaten_; }
    quor::plugin2::iface::ISteuernummerService* getPrintArgument() const override { return steuernummern_; }
    quor::plugin2::iface::INutzdatenblock* getNutzdatenblock() const override;
    // The field (path, or id taken as the path the metadata gives it) at
    // instance 1, row 1, without sub-area; with unique names at two indices,
    // otherwise at as many as the text has "/".
    bool getFeldIterator(const std::string& feld,
                         boost::shared_ptr<quor::plugin2::iface::IPrintDatenIterator>& it) const override;
    bool hasFeld(const std::string& feld) const override;
    bool getPfadName(const std::string& feldId, std::string& pfad) const override;
    int getBlockIndex() const override { return blockIndex_; }
    int getBlockAnzahl() const override { return blockAnzahl_; }
    std::string getDateiname() const override { return dateiname_; }
    void setKennzahlenAusblenden(bool ausblenden) override { ausblenden_ = ausblenden; }
    // Metadata text "DruckText".
    std::string getDrucktext(const quor::plugin2::iface::IPrintIdentifier& id) const override;
    // Metadata text "VordruckZeilennummer" as a number; 0 when it is none.
    std::string getVordruckzeile(const quor::plugin2::iface::IPrintIdentifier& id) const override;
    // The heading made from the path's last container name (abschnittstitel).
    std::string getAbschnittstitel(const std::string& pfad) const override;
    // The place of the container among its parent's containers in the metadata.
    int getAbschnittsfolge(const std::string& pfad) const override;

    // The identifier's own field id text (its path).
    const std::string& getFeldId(const quor::plugin2::iface::IPrintIdentifier& id) const;

private:
    const varnokrules_35_0::IMetaFeld* metaFeld(const std::string& feld) const;
    // The field's metadata, or null after the level-3 log line.
    const varnokrules_35_0::IMetaFeld* metaFeldMitLog(const std::string& feld) const;
    std::string metaText(const quor::plugin2::iface::IPrintIdentifier& id, const std::string& schluessel) const;
    // The key of a field named by path or id at instance 1, row 1, without sub-area.
    ZRVIdentifier schluessel(const std::string& feld) const;

    ZRVDaten* block_;
    int blockIndex_;
    int blockAnzahl_;
    varnokrules_35_0::IVRValidator* validator_;
    quor::plugin2::iface::IControlData* steuerdaten_;
    quor::plugin2::iface::ISteuernummerService* steuernummern_;
    std::string dateiname_;
    bool ausblenden_ = false;
};

} // namespace quor::zrv2
