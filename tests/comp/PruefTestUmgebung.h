#pragma once
// What the tests of the check steps share: a recording host logger installed
// as factory 8, the stand-in catalogue of finding texts and a processing
// context over them, and short forms to compare log lines and findings.
#include "comp/quorzrv2/Meldung.h"
#include "comp/quorzrv2/ProcessingContext.h"
#include "comp/quorzrv2/Verarbeitungsergebnis.h"
#include "host/standin/ControlData.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/FehlertextKatalog.h"
#include "host/standin/HostLogger.h"
#include "host/standin/SteuernummerService.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pruefumgebung {

// One log line as level and text, comparable in tests.
using Zeile = std::pair<int, std::string>;

// A finding reduced to its catalogue id and text.
struct KatalogMeldung {
    std::string id;
    std::string text;
    bool operator==(const KatalogMeldung& o) const { return id == o.id && text == o.text; }
};

inline std::ostream& operator<<(std::ostream& out, const KatalogMeldung& m) {
    return out << m.id << " \"" << m.text << "\"";
}

class PruefTest : public testing::Test {
protected:
    PruefTest() : context_(nullptr, &steuernummern_, &katalog_) {
        quor::plugin2::standin::FactoryTable::installTyped<quor::plugin2::iface::FACTORY_LOGGER>(
            [this](quor::plugin2::iface::IPluginContext*) { return &logger_; });
    }

    // Every line logged so far.
    std::vector<Zeile> zeilen() const {
        std::vector<Zeile> ergebnis;
        for (const auto& eintrag : logger_.eintraege()) ergebnis.emplace_back(eintrag.level, eintrag.text);
        return ergebnis;
    }
    // The findings so far as catalogue id and text, checking that each holds the ticket.
    std::vector<KatalogMeldung> katalogMeldungen(const std::string& ticket) const {
        std::vector<KatalogMeldung> ergebnis;
        for (std::size_t i = 0; i < ergebnis_.getFehlerAnzahl(); ++i) {
            const auto& m = ergebnis_.getFehler(i);
            EXPECT_EQ(m.Nutzdatenticket, ticket);
            ergebnis.push_back({m.FachlicheFehlerId, m.Text});
        }
        return ergebnis;
    }
    // The catalogue finding of an id as the stand-in catalogue words it.
    KatalogMeldung katalog(int id) const { return {std::to_string(id), katalog_.getText(id)}; }

    quor::plugin2::standin::FactoryTableRestorer restorer_;
    quor::plugin2::standin::RecordingLogger logger_;
    quor::plugin2::standin::FehlertextKatalog katalog_;
    quor::plugin2::standin::SteuernummerService steuernummern_;
    quor::plugin2::standin::ControlData controlData_;
    quor::zrv2::ProcessingContext context_;
    quor::zrv2::Verarbeitungsergebnis ergebnis_;
};

} // namespace pruefumgebung
