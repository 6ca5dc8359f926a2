#pragma once

#include <array>
#include <string_view>

#include "core/data/Files.h"
#include "core/data/ReadStatus.h"
#include "core/data/Tables.h"

namespace senvara {

// The binary readers read whole records of little-endian 32-bit integers (or
// bytes) straight into their tables. None of them reports a missing file: a
// missing file, or one shorter than the records it must hold, is an
// input/output error. Records read before the error stay stored.

// "datluggs", "datluggm", "datlugip": four records of 1100 x 26 integers, one
// per centre list.
ReadStatus ReadTitlesByCentre(const FileSource& files, std::string_view name, std::array<TitlesByCentre, 4>& blocks);

// "datgrados" (300 x 14), "datFPS" (200 x 25), "datFPM" (200 x 5): one record.
ReadStatus ReadDegreeRecords(const FileSource& files, std::string_view name, DegreeRecordTable& table);
ReadStatus ReadFpGsData(const FileSource& files, std::string_view name, FpGsDataTable& table);
ReadStatus ReadFpGmData(const FileSource& files, std::string_view name, FpGmDataTable& table);

// "datgruB": triples of 1020-byte records until the end of the file; the last
// complete triple remains. An empty file changes nothing.
ReadStatus ReadWeightTables(const FileSource& files, std::string_view name, WeightTableSet& tables);

// "datcarn": groups of five 30300-byte records until the end of the file; a
// longer file overwrites the blocks with its later groups.
ReadStatus ReadCutoffTables(const FileSource& files, std::string_view name, CutoffTableSet& tables);

// "puntos3": one record of 281 rows of 636 integers, split into the three map
// matrices. Every value must be 0..255 (range error otherwise).
ReadStatus ReadMapHitTables(const FileSource& files, std::string_view name, MapHitTableSet& tables);

} // namespace senvara
