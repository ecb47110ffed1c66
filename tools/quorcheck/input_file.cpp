#include "tools/quorcheck/input_file.h"

#include "host/standin/RegulaereDatei.h"

#include <cstring>

namespace quorcheck {

namespace standin = quor::plugin2::standin;

bool readInputFile(const std::string& path, std::string& content, std::string& error) {
    standin::DateiInhalt datei = standin::leseRegulaereDatei(path, kMaxDeclarationBytes);
    switch (datei.status) {
    case standin::DateiStatus::Gelesen:
        break;
    case standin::DateiStatus::NichtLesbar:
        error = "Datei '" + path + "' nicht lesbar: " + std::strerror(datei.fehlerNummer);
        return false;
    case standin::DateiStatus::Verzeichnis:
        error = "'" + path + "' ist ein Verzeichnis, keine Datei";
        return false;
    case standin::DateiStatus::KeineRegulaereDatei:
        error = "'" + path + "' ist keine regulaere Datei";
        return false;
    case standin::DateiStatus::ZuGross:
        error = "Datei '" + path + "' ist groesser als " + standin::groessenText(kMaxDeclarationBytes);
        return false;
    }
    // A file that was read but has no bytes is still refused, so callers never get empty content.
    if (datei.inhalt.empty()) {
        error = "Datei '" + path + "' ist leer";
        return false;
    }
    // content is written only on success; on any failure it keeps its old value.
    content = std::move(datei.inhalt);
    return true;
}

}  // namespace quorcheck
