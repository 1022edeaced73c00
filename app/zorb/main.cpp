// zorb: the declarations without a window (see FerramentaZorb.h and "zorb --help").
#include "FerramentaZorb.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    FerramentaZorb ferramenta(std::cout, std::cerr);
    return ferramenta.executar(app.arguments().mid(1));
}
