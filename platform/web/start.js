// Starts the page: the program built for what this browser's WebAssembly can
// do, or words where it cannot run at all; and the offline copy of the site.
(function () {
    "use strict";

    function say(words) {
        var form = document.getElementById("form");
        var note = document.createElement("p");
        note.className = "lg-note";
        note.setAttribute("role", "alert");
        note.textContent = words;
        form.replaceChildren(note);
        var loading = document.getElementById("loading");
        if (loading) {
            loading.remove();
        }
    }

    // Why the program did not start: its module could not be had from the
    // server (asked again, to say how), or the browser would not compile it.
    function sayWhyNotStarted(module, reason) {
        var retry = " Reload the page to try again.";
        function notCompiled() {
            var words = "Lumigram could not be started: the browser would not compile " + module +
                " (" + String(reason) + ").";
            if (/unsafe-eval|Content.Security.Policy/i.test(String(reason))) {
                words += " The server's Content-Security-Policy must allow 'wasm-unsafe-eval' " +
                    "in script-src.";
            }
            say(words);
        }
        if (typeof fetch !== "function") {
            notCompiled();
            return;
        }
        fetch(module, { method: "HEAD", cache: "no-store" }).then(function (response) {
            if (response.ok) {
                notCompiled();
            } else {
                say("Lumigram could not be started: the server has no " + module + " (it answered " +
                    response.status + " " + response.statusText + ")." + retry);
            }
        }, function () {
            say("Lumigram could not be started: " + module + " could not be downloaded " +
                "(no connection to the server)." + retry);
        });
    }

    if (typeof WebAssembly !== "object" || typeof WebAssembly.validate !== "function") {
        say("Lumigram needs WebAssembly, which this browser does not have or has turned off. " +
            "A current Chrome, Edge, Firefox or Safari runs it.");
    } else {
        var name = LumigramProgram.name();
        var started = false;
        // The program's runtime calls these: the module is running, or it
        // gave up before it ran.
        window.Module = {
            onRuntimeInitialized: function () {
                started = true;
            },
            onAbort: function (reason) {
                if (!started) {
                    sayWhyNotStarted(name + ".wasm", reason);
                }
            }
        };
        var script = document.createElement("script");
        script.src = name + ".js";
        script.onerror = function () {
            say("Lumigram could not be started: " + name + ".js could not be downloaded. " +
                "Reload the page to try again.");
        };
        document.body.appendChild(script);
    }
    if ("serviceWorker" in navigator) {
        // Without it the page still runs, only not offline.
        navigator.serviceWorker.register("sw.js").catch(function () {});
    }
})();
