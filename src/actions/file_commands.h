#pragma once

#include <QString>

#include "actions/core.h"
#include "common/outcome.h"

// The File menu commands: opening a code file (.hex, .rom) with its data file (.eep) into the
// images, and saving the images back. The command bar's open, save and reload buttons use them.
namespace actions {

// The data-file name of a chosen name: its last three characters replaced by "eep".
QString DataFileNameFor(const QString& name);
// The folder of a file: its path up to, not including, the last separator.
QString FolderOf(const QString& path);
// A code file name ends in ".hex" or ".rom", in any case.
bool IsCodeFileName(const QString& name);

// A data file name ends in ".eep", in any case.
bool IsDataFileName(const QString& name);

// Loads CodeFileName into the cleared flash image and shows the dump, however far the file was
// read; FileRefused when the read stopped early (the reader has said where and why).
common::Outcome LoadCodeFile(Core& core);
// Loads DataFileName into the cleared EEPROM image; FileRefused when the file cannot be opened
// or its read stopped early. The dump is refreshed by the caller.
common::Outcome ReadDataFile(Core& core);
// As ReadDataFile, but a data file that is not there leaves the image blank: a code file may
// come without one.
common::Outcome LoadDataFile(Core& core);

// Reads the named pair again, as the open command does after its dialog; FileRefused when a
// file is not there, is no code file, or was refused by its reader (each said already).
common::Outcome OpenNamedPair(Core& core);
// Opens a code file and its data file; with ReloadRequested set reads the current pair again.
void mnuFileOpen_Click(Core& core);
// Opens a file named outside the dialogs (on mireth's command line) as the open command opens a
// chosen one: a code file with its data file; a data file (.eep) alone, as the data-file command
// does. A data file that is not there gets the open error, as a missing code file does.
void OpenNamedFile(Core& core, const QString& name);
void mnuFileOpenCode_Click(Core& core);
void mnuFileOpenData_Click(Core& core);
// Overwrites the loaded pair; when the images hold only part of it (a read that stopped), asks
// for the target through the save-as dialog instead.
void mnuFileSave_Click(Core& core);
void mnuFileSaveAs_Click(Core& core);
void mnuFileSaveAsCode_Click(Core& core);
void mnuFileSaveAsData_Click(Core& core);

// "指定されたファイルを開くことができませんでした。", in the language of the run.
QString CannotOpenText();

}  // namespace actions
