#include "support/example_files.h"

QString ExampleFile(const QString& name) {
    return QStringLiteral(MIRETH_SOURCE_DIR "/examples/") + name;
}
