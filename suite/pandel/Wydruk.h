#pragma once
// Rendering a report to PDF, and the way out that the settings choose.
#include <filesystem>

#include "suite/pandel/Raport.h"
#include "suite/runtime/Blad.h"

namespace pandel {

// Lays the report out on A4 pages and writes it as PDF with its fonts embedded. Body text is 8 pt at the
// least, headings larger. A table too wide for a portrait page turns the pages to landscape; its long
// texts wrap inside their columns (amounts never), and when its columns still do not fit, the table
// goes on in further parts of its own pages, each beginning with the columns that identify a row, so
// no text is ever cut. A table longer than a page repeats its headings on every page. Every page is
// headed with the firm, the period and the date of printing and ends with "Strona n z m". A file that
// cannot be written gives the reason.
runtime::Status ZapiszPdf(const Raport& raport, const std::filesystem::path& plik);

// Prints as ustawieniaWydruku() says: opens the print preview and returns at once, or writes a new PDF
// file into the output directory, named from the report's file name and the first free number, never
// over an earlier file. Gives the file written; empty for the preview and after a failure, which is
// reported with Niepowodzenie.
std::filesystem::path Wydrukuj(const Raport& raport);

}  // namespace pandel
