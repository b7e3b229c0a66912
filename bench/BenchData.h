#pragma once

#include <QString>

#include <vector>

class DGBaza;

// The catalogues and data files that the benchmarks work on.
namespace BenchData {

// The catalogue sizes measured: 1,000, 10,000 and 100,000 books unless set otherwise.
const std::vector<int> &sizes();
void setSizes(const std::vector<int> &books);

// The password of the protected benchmark files: test data only, never a password of the program.
inline constexpr char Password[] = "Ksiegozbior-bench-2024";

// The folder that holds the data files; created when missing.
void setFolder(const QString &folder);
QString folder();

QString plainFile(int books);
QString protectedFile(int books);

// Writes the plain and the protected file of every size that is missing, from generated catalogues;
// false with the reason on failure.
bool writeMissingFiles(QString *error);

// The plain file of that size opened as the program opens it, on first use, and kept for the whole run.
// The in-memory benchmarks work on these: records read from a file lie in memory as the program has them.
DGBaza &opened(int books);

// Installs the program's data module, answering the password prompt with Password.
void installDataModule();

// Takes the programs' own flags --data_dir=FOLDER and --sizes=N,N,... off the arguments and returns the
// rest followed by a null pointer, for Google Benchmark; false in ok when --sizes cannot be read.
std::vector<char *> takeOwnArguments(int argc, char *argv[], bool *ok);

// What the programs set before their application object, as the tests do: a private per-user folder
// (kept by the caller), the offscreen platform unless another is chosen, the Polish locale.
void prepareSurroundings(const QString &configHome);

// writeMissingFiles, saying why on the standard error when it fails.
bool writeMissingFilesOrSay();

}
