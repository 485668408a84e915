// The message dialog, the update dialog's status line and the message boxes on a terminal: notes
// as they come, the run's last result held for the report and printed once.
#include <gtest/gtest.h>

#include "captured_terminal.h"
#include "cli/terminal_message_dialog.h"
#include "cli/terminal_prompts.h"
#include "cli/terminal_update_dialog.h"

namespace {

using views::MessageLayout;

TEST(MessageDialogOnTerminal, NotesAtOnceTheLastResultHeldForTheReport) {
    CapturedTerminal t;
    cli::TerminalMessageDialog dialog(t.terminal);
    dialog.show(MessageLayout::Progress, QStringLiteral("チップ イレース中....."));
    dialog.show(MessageLayout::Progress, QStringLiteral("チップ イレース中....."));
    dialog.close();
    dialog.show(MessageLayout::Result, QStringLiteral("フラッシュプログラムメモリ プログラム失敗"));
    EXPECT_EQ(t.err(), QStringLiteral("チップ イレース中.....\n"));
    // A later text replaces the result, which then goes out as a note.
    dialog.show(MessageLayout::Progress,
                QStringLiteral("ＥＥＰＲＯＭデータメモリ プログラム中....."));
    dialog.show(MessageLayout::Result, QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK"));
    dialog.close();
    // The result still held is the report's to print: it is not a note.
    t.terminal.flushExcept(QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK"));
    t.terminal.flush();
    EXPECT_EQ(t.err(), QStringLiteral("チップ イレース中.....\n"
                                      "フラッシュプログラムメモリ プログラム失敗\n"
                                      "ＥＥＰＲＯＭデータメモリ プログラム中.....\n"));
    EXPECT_TRUE(t.out().isEmpty());
}

TEST(MessageDialogOnTerminal, ALabelThatGetsTheOkButtonIsOneResult) {
    CapturedTerminal t;
    cli::TerminalMessageDialog dialog(t.terminal);
    dialog.setText(QStringLiteral("ライターを COM1に検出しました。"));
    dialog.close();  // the device was taken: the label was a note
    dialog.setText(QStringLiteral("通信エラーが発生しました。"));
    dialog.showOk();
    dialog.show(MessageLayout::Result, QStringLiteral("通信エラーが発生しました。"));
    // One result held, not printed: the label and the same text as a result are one text.
    t.terminal.flushExcept(QStringLiteral("通信エラーが発生しました。"));
    t.terminal.flush();
    EXPECT_EQ(t.err(), QStringLiteral("ライターを COM1に検出しました。\n"));
}

// Three terminals cover the plain, quiet and JSON modes. As used here, the first constructor flag
// means quiet and the second JSON.
TEST(TerminalOutput, QuietKeepsOnlyTheResultAndTheFailureWithoutRepeatingNotes) {
    CapturedTerminal quiet(true);
    quiet.terminal.note(QStringLiteral("チップ イレース中....."));
    quiet.terminal.result(QStringLiteral("チップ イレース完了。"));
    // The trailing "\r\n" must come out as one "\n", without an extra blank line.
    quiet.terminal.failure(QStringLiteral("ライタと通信ができませんでした。\r\n"));
    EXPECT_EQ(quiet.out(), QStringLiteral("チップ イレース完了。\n"));
    EXPECT_EQ(quiet.err(), QStringLiteral("ライタと通信ができませんでした。\n"));

    CapturedTerminal talkative;
    talkative.terminal.note(QStringLiteral("一行目\r\n二行目"));
    // Repeats are dropped line by line, not by whole text: 二行目 was already printed by the note, so
    // the failure adds only 三行目.
    talkative.terminal.failure(QStringLiteral("二行目\r\n三行目"));
    EXPECT_EQ(talkative.err(), QStringLiteral("一行目\n二行目\n三行目\n"));

    CapturedTerminal json(false, true);
    json.terminal.result(QStringLiteral("チップ イレース完了。"));
    json.terminal.failure(QStringLiteral("失敗"));
    json.terminal.json("{}\n");
    // In JSON mode neither result() nor failure() prints anything, so stdout holds the JSON text
    // alone and can be parsed whole.
    EXPECT_EQ(json.out(), QStringLiteral("{}\n"));
    EXPECT_TRUE(json.err().isEmpty());
}

TEST(TerminalOutput, TheProgressBarRedrawsOnlyWhenItGrowsAndMakesWayForText) {
    CapturedTerminal t(false, false, true);
    // 1001 calls, the last one with the bar hidden. Values 500 to 509 all give 50 %, so they cause
    // a single drawing.
    for (int value = 0; value <= 1000; ++value) t.terminal.progress(0, value, 1000, value < 1000);
    const QString drawn = t.err();
    EXPECT_EQ(drawn.count(u'%'), 100);  // 0 % to 99 %, each once
    // The bar has 40 cells, so 50 % fills 20 of them.
    EXPECT_TRUE(drawn.contains(QStringLiteral("[####################....................]  50%")));
    EXPECT_TRUE(drawn.endsWith(QStringLiteral("\r\x1b[K")));  // wiped when it hid
    t.terminal.progress(0, 3, 10, true);
    t.terminal.note(QStringLiteral("ＥＥＰＲＯＭデータメモリ プログラム中....."));
    // 3 of 10 draws 30 %, and that drawing ends with its own erase code. The note then returns to
    // the line start and clears the bar, so its text begins on an empty line.
    EXPECT_TRUE(t.err().endsWith(
        QStringLiteral(" 30%\x1b[K\r\x1b[KＥＥＰＲＯＭデータメモリ プログラム中.....\n")));

    CapturedTerminal plain;
    // Without the third flag progress() draws nothing, and the output stays free of control codes.
    plain.terminal.progress(0, 5, 10, true);
    EXPECT_TRUE(plain.err().isEmpty());
}

TEST(PromptsOnTerminal, BoxesPrintedAndAnsweredWithTheirFirstButtonFileDialogsOnce) {
    CapturedTerminal t;
    cli::TerminalPrompts prompts(t.terminal);
    // OkCancel answers Ok and YesNo answers Yes, so a run never waits for a key. The text goes to
    // stderr, the box title does not.
    EXPECT_EQ(prompts.messageBox(views::MessageIcon::Information, views::MessageButtons::OkCancel,
                                 QStringLiteral("ファイル保存"),
                                 QStringLiteral("ファイルが存在します。上書きしますか？")),
              views::MessageAnswer::Ok);
    EXPECT_EQ(prompts.messageBox(views::MessageIcon::Question, views::MessageButtons::YesNo, {},
                                 QStringLiteral("?")),
              views::MessageAnswer::Yes);
    EXPECT_EQ(t.err(), QStringLiteral("ファイルが存在します。上書きしますか？\n?\n"));
    // The prepared path serves one chooseFile() call; the next call gets an empty path.
    prompts.answerFileDialog(QStringLiteral("/tmp/fw.hex"));
    EXPECT_EQ(prompts.chooseFile({}), QStringLiteral("/tmp/fw.hex"));
    EXPECT_TRUE(prompts.chooseFile({}).isEmpty());
    EXPECT_FALSE(prompts.openExternal(QStringLiteral("readme_mireth6.pdf")));
}

TEST(UpdateDialogOnTerminal, EachStatusReplacesTheLastWhichIsLeftForTheReport) {
    CapturedTerminal t;
    cli::TerminalUpdateDialog dialog(t.terminal);
    dialog.open();
    dialog.showPorts({QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("2"));
    EXPECT_EQ(dialog.portText(), QStringLiteral("2"));
    dialog.showStatus(QStringLiteral("ファームウエアバージョンをリードしました。"));
    dialog.showStatus(QString());
    dialog.showStatus(QStringLiteral("アップデート完了。  12sec"));
    EXPECT_EQ(t.err(), QStringLiteral("ファームウエアバージョンをリードしました。\n"));
    // The last status is held for the report, which prints it.
    t.terminal.flushExcept(QStringLiteral("アップデート完了。  12sec"));
    t.terminal.flush();
    EXPECT_EQ(t.err(), QStringLiteral("ファームウエアバージョンをリードしました。\n"));
    dialog.close();
    EXPECT_TRUE(dialog.portText().isEmpty());
}

}  // namespace
