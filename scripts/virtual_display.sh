# Sourced by scripts that need an X display of their own (POSIX sh).
#
# start_virtual_display WIDTHxHEIGHTxDEPTH
#   starts Xvfb on the first free display number and waits until it answers;
#   sets virtual_display (":N") and xvfb_pid, so the caller can stop it by
#   its process id. Fails when Xvfb does not come up within ten seconds.
start_virtual_display() {
    number=99
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    virtual_display=":$number"
    Xvfb "$virtual_display" -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    tries=0
    until DISPLAY="$virtual_display" xdpyinfo >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ "$tries" -ge 100 ]; then
            echo "Xvfb did not start on $virtual_display" >&2
            return 1
        fi
        sleep 0.1
    done
}
