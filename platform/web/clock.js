// The form's timers on the browser's clock. A browser wakes a background
// tab's timers rarely (once a second, or once a minute) and a frozen one not
// at all, so each wake runs every tick that fell due since the last, in
// order: a run left in a hidden tab is whole, and on time, when it comes back.
var LumigramClock = (function () {
    "use strict";
    // More ticks than any run of the form has; past it the schedule starts
    // afresh rather than stall the page.
    var MOST_AT_ONCE = 10000;
    var timers = new Map();
    var lastHandle = 0;
    // Where the user asks for less motion, a run is shown whole at its first
    // wake: every tick at once, until the run stops its timer.
    var lessMotion = window.matchMedia ? window.matchMedia("(prefers-reduced-motion: reduce)")
                                       : { matches: false };

    function runDue(handle) {
        var timer = timers.get(handle);
        if (!timer) {
            return;
        }
        if (timer.steady) {
            timer.ticks += 1;
            timer.tick();
            return;
        }
        // Rounded, so that a wake a little early or late is still its one tick.
        var due = lessMotion.matches ? timer.ticks + MOST_AT_ONCE
                                     : Math.round((performance.now() - timer.start) / timer.ms);
        if (due - timer.ticks > MOST_AT_ONCE) {
            timer.ticks = due - MOST_AT_ONCE;
        }
        // A tick may stop this timer, or stop it and start another.
        while (timers.get(handle) === timer && timer.ticks < due) {
            timer.ticks += 1;
            timer.tick();
        }
    }

    function runAllDue() {
        Array.from(timers.keys()).forEach(runDue);
    }

    document.addEventListener("visibilitychange", function () {
        if (document.visibilityState === "visible") {
            runAllDue();
        }
    });
    document.addEventListener("resume", runAllDue);
    window.addEventListener("pageshow", runAllDue);

    return {
        // Calls `tick` every `ms` milliseconds from now; returns a handle
        // above 0. A steady timer ticks once a wake, whatever fell due.
        start: function (ms, tick, steady) {
            lastHandle += 1;
            var handle = lastHandle;
            var timer = { ms: Math.max(1, ms), tick: tick, start: performance.now(), ticks: 0,
                          steady: steady === true };
            timer.interval = setInterval(function () { runDue(handle); }, timer.ms);
            timers.set(handle, timer);
            return handle;
        },
        stop: function (handle) {
            var timer = timers.get(handle);
            if (timer) {
                clearInterval(timer.interval);
                timers.delete(handle);
            }
        }
    };
})();
