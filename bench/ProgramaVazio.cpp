// bench_vazio: the floor of starting the command-line tool. It links the same libraries (QtCore,
// pugixml, zlib and the domain library), builds the same application object and ends.
#include <QCoreApplication>

#include <pugixml.hpp>
#include <zlib.h>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // One call into each library keeps it linked and loaded at start, as in the real tool.
    pugi::xml_document documento;
    return documento.first_child() || zlibVersion() == nullptr ? 1 : 0;
}
