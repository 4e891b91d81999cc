#!/bin/sh
# Runs a test program in a setting hostile to the files that a test hands to another user: under umask
# 077, with TMPDIR a new folder only its owner can enter (as the per-user temporary folders of some
# systems give root), and with the packaged resources read from a copy that only its owner can read (as
# a checkout made under umask 077 has them). The copy is its owner's to write and remove whatever the
# modes of the resources, which a source tree nobody may write to has read-only.
#
#   RunInHostileSetting.sh RESOURCES PROGRAM [ARGUMENT...]
set -eu
resources=$1
shift
umask 077
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
chmod 700 "$work" "$work/tmp"
cp -R "$resources" "$work/resources"
chmod -R u+w,go= "$work/resources"
TMPDIR="$work/tmp" KELVANOR_TEST_RESOURCES="$work/resources/" "$@"
