#include "image/elf_reader.h"

#include <gelf.h>
#include <libelf.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <memory>

#include "common/file_check.h"
#include "common/text_file.h"
#include "image/hex_reader.h"
#include "image/images.h"

namespace image {

namespace {

// The toolchain's debug builds run to a few megabytes; a file far beyond is no AVR program.
constexpr qint64 kMaxElfFileSize = 64 * 1024 * 1024;

const QByteArray kElfMagic = QByteArrayLiteral(
    "\x7f"
    "ELF");

QString NotElfText() { return QCoreApplication::translate("image", "ELF ファイルではありません"); }
QString Not32BitLittleEndianText() {
    return QCoreApplication::translate(
        "image", "32 ビット・リトルエンディアンの ELF ファイルではありません");
}
QString NotAvrText() {
    return QCoreApplication::translate("image",
                                       "AVR 用の ELF ファイルではありません (マシン番号 %1)");
}
QString NotExecutableText() {
    return QCoreApplication::translate("image",
                                       "実行ファイルではありません (ELF ファイルの種類 %1)");
}
QString TruncatedText() {
    return QCoreApplication::translate("image", "ファイルが途中で切れています");
}
QString TooLargeText() { return QCoreApplication::translate("image", "ファイルが大きすぎます"); }
QString OutsideWindowsText() {
    return QCoreApplication::translate(
        "image", "%1 (アドレス %2、%3 バイト) がどのメモリの領域にも入りません");
}
QString NoLibelfText() {
    return QCoreApplication::translate("image", "ELF ライブラリを初期化できません");
}

enum class Memory { Flash, Eeprom, Fuse, Lock, Signature };

// Where the toolchain puts each memory, and how many bytes of it the images can hold.
struct Window {
    Memory memory;
    std::uint32_t start;
    std::uint32_t size;
    std::uint32_t held;
};

constexpr Window kWindows[] = {
    {.memory = Memory::Flash,
     .start = 0x000000,
     .size = 0x800000,
     .held = Images::FlashImageSize - 1},
    {.memory = Memory::Eeprom, .start = 0x810000, .size = 0x10000, .held = Images::EepromImageSize},
    // Low, high and extended fuse bytes.
    {.memory = Memory::Fuse, .start = 0x820000, .size = 0x10000, .held = 3},
    {.memory = Memory::Lock, .start = 0x830000, .size = 0x10000, .held = 1},
    {.memory = Memory::Signature, .start = 0x840000, .size = 0x10000, .held = 0x10000},
};

const Window* WindowOf(std::uint64_t address, std::uint64_t size) {
    for (const Window& window : kWindows)
        if (address >= window.start && address + size <= window.start + window.size) return &window;
    return nullptr;
}

ElfReadResult Refused(QString reason) { return {false, std::move(reason), {}}; }

struct ElfEnd {
    void operator()(Elf* elf) const { elf_end(elf); }
};

// The name of the section whose bytes start at `offset` of the file, for the report; the
// segment's own description when no section is named there.
QString SectionAt(Elf* elf, const GElf_Phdr& segment) {
    std::size_t names = 0;
    if (elf_getshdrstrndx(elf, &names) == 0) {
        for (Elf_Scn* scn = elf_nextscn(elf, nullptr); scn; scn = elf_nextscn(elf, scn)) {
            GElf_Shdr shdr;
            if (!gelf_getshdr(scn, &shdr) || shdr.sh_type == SHT_NOBITS) continue;
            if (shdr.sh_offset != segment.p_offset || shdr.sh_size == 0) continue;
            if (const char* name = elf_strptr(elf, names, shdr.sh_name))
                return QCoreApplication::translate("image", "セクション %1")
                    .arg(QString::fromUtf8(name));
        }
    }
    return QCoreApplication::translate("image", "セグメント");
}

// Places one loaded segment's bytes; false with the reason when no memory takes them.
bool Place(Elf* elf, const QByteArray& file, const GElf_Phdr& segment, ElfContents& contents,
           QString& reason) {
    const Window* window = WindowOf(segment.p_paddr, segment.p_filesz);
    if (!window) {
        reason = OutsideWindowsText().arg(SectionAt(elf, segment),
                                          QString::number(segment.p_paddr, 16).toUpper(),
                                          QString::number(segment.p_filesz));
        return false;
    }
    const std::uint64_t address = segment.p_paddr - window->start;
    if (address + segment.p_filesz > window->held) {
        reason = OutsideImageText(window->start + std::max<std::uint64_t>(address, window->held));
        return false;
    }
    const QByteArray bytes = file.mid(static_cast<qsizetype>(segment.p_offset),
                                      static_cast<qsizetype>(segment.p_filesz));
    const auto at = static_cast<std::uint32_t>(address);
    switch (window->memory) {
        case Memory::Flash:
            contents.flash.append({at, bytes});
            break;
        case Memory::Eeprom:
            contents.eeprom.append({at, bytes});
            break;
        case Memory::Fuse:
        case Memory::Lock: {
            QByteArray& target = window->memory == Memory::Fuse ? contents.fuses : contents.lock;
            if (target.size() < static_cast<qsizetype>(at + bytes.size()))
                target.resize(at + bytes.size(), '\xFF');
            target.replace(at, bytes.size(), bytes);
            break;
        }
        case Memory::Signature:
            break;
    }
    return true;
}

// Whether `size` bytes from `offset` lie inside the file.
bool InFile(const QByteArray& file, std::uint64_t offset, std::uint64_t size) {
    const auto length = static_cast<std::uint64_t>(file.size());
    return offset <= length && size <= length - offset;
}

ElfReadResult ReadSegments(Elf* elf, const GElf_Ehdr& header, const QByteArray& file) {
    std::size_t count = 0;
    if (elf_getphdrnum(elf, &count) != 0) return Refused(TruncatedText());
    // libelf counts only the program headers the file holds whole; a table cut off is a file
    // cut off.
    if (count < header.e_phnum ||
        !InFile(file, header.e_phoff, std::uint64_t{count} * header.e_phentsize))
        return Refused(TruncatedText());
    ElfReadResult result;
    for (std::size_t i = 0; i < count; ++i) {
        GElf_Phdr segment;
        if (!gelf_getphdr(elf, static_cast<int>(i), &segment)) return Refused(TruncatedText());
        if (segment.p_type != PT_LOAD || segment.p_filesz == 0) continue;
        if (!InFile(file, segment.p_offset, segment.p_filesz)) return Refused(TruncatedText());
        QString reason;
        if (!Place(elf, file, segment, result.contents, reason)) return Refused(reason);
    }
    result.complete = true;
    return result;
}

}  // namespace

QString ElfOpenErrorText() {
    return QCoreApplication::translate("image", "ELF ファイルのオープンエラー");
}

bool IsElfFile(const QString& path) {
    // Opening a FIFO would wait for its writer: only a regular file is looked into.
    if (!common::InputFileProblem(path).isEmpty()) return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(kElfMagic.size()) == kElfMagic;
}

ElfReadResult ReadElfFile(const QString& path) {
    if (const QString problem = common::InputFileProblem(path); !problem.isEmpty())
        return Refused(CannotOpenText(problem));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Refused(CannotOpenText(file.errorString()));
    if (file.size() > kMaxElfFileSize) return Refused(TooLargeText());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return Refused(kCannotReadFile);
    return ReadElfBytes(bytes);
}

ElfReadResult ReadElfBytes(const QByteArray& file) {
    if (!file.startsWith(kElfMagic)) return Refused(NotElfText());
    if (elf_version(EV_CURRENT) == EV_NONE) return Refused(NoLibelfText());
    // libelf's memory interface takes a writable buffer; it reads this copy only.
    QByteArray buffer = file;
    std::unique_ptr<Elf, ElfEnd> elf(
        elf_memory(buffer.data(), static_cast<std::size_t>(buffer.size())));
    if (!elf || elf_kind(elf.get()) != ELF_K_ELF) return Refused(TruncatedText());
    std::size_t identSize = 0;
    const char* ident = elf_getident(elf.get(), &identSize);
    if (!ident || identSize < EI_NIDENT) return Refused(TruncatedText());
    if (ident[EI_CLASS] != ELFCLASS32 || ident[EI_DATA] != ELFDATA2LSB)
        return Refused(Not32BitLittleEndianText());
    GElf_Ehdr header;
    if (!gelf_getehdr(elf.get(), &header)) return Refused(TruncatedText());
    if (header.e_machine != EM_AVR) return Refused(NotAvrText().arg(header.e_machine));
    if (header.e_type != ET_EXEC) return Refused(NotExecutableText().arg(header.e_type));
    // The section headers come last: a file that lacks them was cut off while being written.
    if (!InFile(buffer, header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize))
        return Refused(TruncatedText());
    return ReadSegments(elf.get(), header, buffer);
}

void StoreElfImages(Images& images, const ElfContents& contents, bool withEeprom) {
    ClearFlashImage(images);
    for (const ElfBlock& block : contents.flash) {
        for (qsizetype i = 0; i < block.bytes.size(); ++i) {
            const std::uint32_t address = block.address + static_cast<std::uint32_t>(i);
            // Low byte first in the file, high byte first in the image.
            const std::uint32_t index = address % 2 == 0 ? address + 1 : address - 1;
            images.FlashImage[index] = static_cast<std::uint8_t>(block.bytes[i]);
        }
    }
    if (!withEeprom) return;
    ClearEepromImage(images);
    for (const ElfBlock& block : contents.eeprom)
        for (qsizetype i = 0; i < block.bytes.size(); ++i)
            images.EepromImage[block.address + i] = static_cast<std::uint8_t>(block.bytes[i]);
}

QString ElfRefusalText(const QString& path, const QString& reason) {
    return ElfOpenErrorText() + common::kCrLf + path + common::kCrLf + reason;
}

}  // namespace image
