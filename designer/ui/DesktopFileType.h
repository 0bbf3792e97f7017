#pragma once

#include <filesystem>

namespace vn {

// Where the desktop's file associations live: $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path userDataHome();

// Makes the desktop open ".vnf" files with this program: a MIME type
// (mime/packages/varnel-vnf.xml) and a desktop entry naming the real executable
// (applications/varnel-vnide.desktop) below dataHome. The desktop's caches are
// refreshed in the background when their tools are installed. False when a file
// could not be written.
bool installDesktopFileType(const std::filesystem::path& dataHome, const std::filesystem::path& executable,
                            bool refreshCaches);

// The Exec= value for an executable: quoted and escaped as desktop entries require.
std::string desktopExecCommand(const std::filesystem::path& executable);

}  // namespace vn
