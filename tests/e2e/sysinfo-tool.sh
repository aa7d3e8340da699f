#!/bin/sh
# Stands in for the system-information tool: notes that it was started, then ends.
echo started >>"$FROBBI_E2E_MARKER"
