#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace senvara::testing {

// A temporary folder that the test fills with data files and that is removed
// when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

    // Writes bytes to a file; `name` may hold "/" for a sub-folder.
    void write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};

// The lines joined with CR LF, each line ended.
std::string CrLf(const std::vector<std::string>& lines);

// The lines joined with `end` after each one; with `endLast` false the last
// line has no line end.
std::string JoinLines(const std::vector<std::string>& lines, std::string_view end, bool endLast = true);

// n numbered lines "L1", "L2", ... joined with CR LF.
std::string NumberedLines(int n, std::string_view prefix = "L");

// Little-endian bytes of 32-bit integers.
std::string IntBytes(const std::vector<std::int32_t>& values);

// A number of one or two digits as two ("07"), as fixed columns hold codes.
std::string TwoDigits(int n);

// A subject file of `groups` blocks of `blockLines` lines: a heading
// ("Titulo g"), then the subjects ("Asignatura g.s").
std::string SubjectFile(int groups, int blockLines);

// The text cut or filled with blanks to a width.
std::string Padded(std::string text, std::size_t width);

// A whole 24-bit bitmap of width x height grey pixels, rows bottom-up as
// Windows writes them.
std::string BmpPicture(int width, int height);

// A whole GIF of one 1 x 1 image.
std::string GifPicture();

} // namespace senvara::testing
