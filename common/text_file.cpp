#include "common/text_file.h"

#include <cstdio>
#include <fstream>

bool WriteFileSafely(const std::string& path, std::string_view content, std::string* error) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            std::remove(temp.c_str());
            if (error) *error = "The file \"" + path + "\" cannot be written.";
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        if (error) *error = "The file \"" + path + "\" cannot be replaced.";
        return false;
    }
    return true;
}

bool AppendToFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    return static_cast<bool>(out);
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) {
        all += line;
        all += "\r\n";
    }
    return all;
}
