#pragma once
// Directories and files. Failures come back as error values naming the path.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "suite/runtime/Blad.h"

namespace runtime {

// With or without a trailing separator.
bool KatalogIstnieje(const std::filesystem::path& katalog);
// Creates the directory and any missing parent; an existing directory is reused.
Status MakeDir(const std::filesystem::path& katalog);
// Removes the directory with everything in it.
Status UsunKatalog(const std::filesystem::path& katalog);
// Copies a regular file; an existing target is replaced. The copy is on the disk when this returns (synced);
// a copy that fails is removed, and a full disk is told as "brak miejsca na dysku" with the directory.
Status KopiujPlik(const std::filesystem::path& zrodlo, const std::filesystem::path& cel);
// Writes the whole file durably: a side file (the name + ".tmp") is written, synced and renamed into place,
// and the directory synced. A failure leaves the file as it was.
Status ZapiszPlik(const std::filesystem::path& plik, std::string_view tresc);
// Puts the file's bytes on the disk.
Status SynchronizujPlik(const std::filesystem::path& plik);
// Puts the directory's entries (names created, renamed or removed in it) on the disk.
Status SynchronizujKatalog(const std::filesystem::path& katalog);
// Renames a file or directory; an existing target file is replaced at once.
Status Przemianuj(const std::filesystem::path& z, const std::filesystem::path& na);
Status UsunPlik(const std::filesystem::path& plik);

// A new directory in `w` that only this user may enter (mode 0700), made atomically under a name that
// begins with `przedrostek` and ends with characters nobody can guess: never a directory made before.
Wynik<std::filesystem::path> UtworzKatalogPrywatny(const std::filesystem::path& w, std::string_view przedrostek);
// Removes what processes that are gone left in `w`: the directories named `przedrostek`, the process's id
// and anything after a "-", owned by this user, whose process no longer runs. Another user's directory,
// a link and a running process's directory stay. The names removed.
std::vector<std::string> UsunPozostawioneKatalogi(const std::filesystem::path& w, std::string_view przedrostek);

// Names of the regular files whose name matches the last component of `wzorzec`, a pattern with `*` and `?`
// matched without regard to case ("*.*" and "NAZWA.*" also match names without a dot); sorted, without the
// directory. A missing directory gives an empty list.
std::vector<std::string> Directory(const std::filesystem::path& wzorzec);
bool PasujeDoWzorca(std::string_view nazwa, std::string_view wzorzec);

// Every regular file in `katalog` whose name is `nazwa` without regard to case, sorted: the file system is
// case-sensitive, so a table may exist under two spellings, which the caller reports.
std::vector<std::filesystem::path> ZnajdzPlik(const std::filesystem::path& katalog, std::string_view nazwa);

}  // namespace runtime
