#include "update_fixture.h"

#include <QFile>

#include "support/test_values.h"
#include "update/update_commands.h"

void UpdateFixture::SetUp() {
    CoreFixture::SetUp();
    core.session.makePort = [this] { return std::make_unique<ScriptedPort>(line, clock); };
    comLine.portNumber = 3;
    comLine.open = true;
    core.session.Com = std::make_unique<ScriptedPort>(comLine, clock);
}

void UpdateFixture::openDialog() {
    views.update.open();
    update::Dialog_Update_Load(core);
}

QString UpdateFixture::writeFile(const QString& name, const QStringList& lines) {
    const QString path = folder() + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    return path;
}

void UpdateFixture::runUpdate(const QString& path) {
    views.update.port = QStringLiteral("1");
    views.prompts.fileAnswers.push_back(path);
    update::ChooseUpdateFile(core);
    update::UpdateFirmware(core);
}

void UpdateFixture::echoEveryPacket() {
    line.answer = [](const QByteArray& written) {
        if (written.size() != 4 || written == Bytes({0xFF, 0xFF, 0xFF, 0xFF})) return QByteArray();
        unsigned sum = 0;
        for (const char b : written) sum += static_cast<std::uint8_t>(b);
        return QByteArray(1, static_cast<char>(sum & 0xFF));
    };
}

std::vector<QByteArray> UpdateFixture::packets() const {
    std::vector<QByteArray> result;
    for (const QByteArray& w : line.writes)
        if (w.size() == 4 && w != Bytes({0xFF, 0xFF, 0xFF, 0xFF})) result.push_back(w);
    return result;
}
