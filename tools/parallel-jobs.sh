# Sourced by every script that builds or runs in parallel: the one setting
# for how many jobs at once. PLOVE_JOBS=N asks for N; by default one a core.
jobs=${PLOVE_JOBS:-$(nproc 2>/dev/null || echo 2)}
case $jobs in
  '' | *[!0-9]* | 0)
    echo "PLOVE_JOBS must be a whole number above 0, not \"$jobs\"" >&2
    exit 2 ;;
esac
