#pragma once

// Makes file permissions hold for this process and every program it starts, also when it runs
// as root (which may read any file): the capabilities that override them are given up for the
// rest of the process. True when permissions now apply.
bool EnforceFilePermissions();
