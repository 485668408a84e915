#pragma once

#include <QString>

// A file of examples/ (the example firmware and what it gives).
QString ExampleFile(const QString& name);
