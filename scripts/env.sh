# Shared settings of the build scripts (sourced, not run).
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${KELVARI_JOBS:-$(nproc)}"
export CCACHE_BASEDIR="$ROOT"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

# The tests' temporary homes and game runs in memory when the machine has
# room there: every save the game commits is synced to disk (SQLite's
# fdatasync), about 12,000 times in the outcomes tests alone, and on a disk
# the test waits for each. The files and what the game does with them are
# the same. TMPDIR is what the tests' temporary folders are made under.
# Sets an EXIT trap that removes the folder (it replaces the caller's).
kelvari_tests_in_memory() {
  local shm=/dev/shm free_kb
  [ -d "$shm" ] && [ -w "$shm" ] || return 0
  free_kb="$(df -Pk "$shm" | awk 'NR == 2 { print $4 }')"
  [ "${free_kb:-0}" -ge 2097152 ] || return 0
  TMPDIR="$(mktemp -d "$shm/kelvari-tests-XXXXXX")"
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
}
