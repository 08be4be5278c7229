#pragma once
// The bodies of the fuzz targets. The libFuzzer programs call them on every
// generated input, and the replay test calls them on every kept input under
// tests/data/fuzz/<target>/, so an input that once crashed stays guarded in
// the normal build without fuzzing.
//
// An entry returns normally for any bytes. A broken invariant aborts with a
// message on stderr, which both libFuzzer and the replay test report.
#include <cstddef>
#include <cstdint>

namespace RmFuzz {

using Entry = void (*)(const uint8_t *data, size_t size);

struct Target
{
    const char *name; // also the folder of its kept inputs
    Entry entry;
};

// Sets up what the entries need once per process (codecs registered, locale).
void Prepare();

// The ANSEL codec both ways: bytes decoded whole and in two pieces, the text
// encoded back and decoded again.
void Ansel(const uint8_t *data, size_t size);
// The DATE, AGE and TIME value parsers on the bytes read as UTF-8 text, each
// result shown in every display form.
void DateValues(const uint8_t *data, size_t size);
// A whole GEDCOM file: the bytes loaded as a file's contents, then exported
// and loaded again.
void Loader(const uint8_t *data, size_t size);
// A whole GEDCOM file's pages: the bytes loaded as a file's contents, then
// the home page, every page it leads to and each record's page with every
// tab, on screen and in the web export's form (bounded per input).
void Pages(const uint8_t *data, size_t size);

// Every target, in a fixed order; null-terminated.
const Target *Targets();
// The entry of a target by name, or null.
Entry EntryFor(const char *name);

} // namespace RmFuzz
