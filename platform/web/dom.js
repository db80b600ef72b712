// The page's half of the browser front end: the controls' elements, the HTML
// canvas, the viewport, the mouse and the keyboard. The C++ side calls LumigramDom; the
// page calls back through the exported _lumigram_* functions.
var LumigramDom = (function () {
    "use strict";
    var KINDS = ["form", "panel", "label", "speedbutton", "bitbtn", "bevel", "image"];
    var elements = [];
    var looks = [];
    var substitutes = {};
    var form = null;
    var canvas = null;
    var context = null;
    var pageFocus = null;
    var pageWords = null;
    // The show's canvas over everything, made when first shown.
    var show = null;
    var showContext = null;
    // Lays the form out for the viewport; set once the page has started.
    var followViewport = null;

    function formElement() {
        if (form === null) {
            form = document.getElementById("form");
            canvas = document.getElementById("page");
            context = canvas.getContext("2d", { alpha: false });
            pageFocus = document.getElementById("pagefocus");
            pageWords = document.getElementById("pagewords");
            elements[0] = form;
            looks[0] = {};
        }
        return form;
    }

    function family(face) {
        var list = ['"' + face + '"'];
        if (substitutes[face]) {
            list.push('"' + substitutes[face] + '"');
        }
        list.push(face.indexOf("Comic") >= 0 ? "cursive" : "sans-serif");
        return list.join(", ");
    }

    function applyFont(el, look) {
        if (look.font) {
            el.style.fontFamily = family(look.font);
            el.style.fontWeight = look.bold ? "bold" : "normal";
            el.style.fontStyle = look.italic ? "italic" : "normal";
        }
        if (look.fontPixelSize) {
            el.style.fontSize = look.fontPixelSize + "px";
        }
    }

    function place(el, left, top, width, height) {
        el.style.left = left + "px";
        el.style.top = top + "px";
        el.style.width = width + "px";
        el.style.height = height + "px";
    }

    // Two edges of `width` pixels: the top-left lit and the bottom-right shaded
    // when raised, the other way round when lowered.
    function edge(parent, inset, width, cut) {
        if (!cut || cut === "bvNone") {
            return;
        }
        var raised = cut !== "bvLowered" && cut !== "bsLowered";
        var e = document.createElement("div");
        e.className = "lg-edge";
        e.style.inset = inset + "px";
        e.style.borderWidth = width + "px";
        e.style.borderColor = raised ? "#fff #808080 #808080 #fff" : "#808080 #fff #fff #808080";
        parent.appendChild(e);
    }

    function buildPanel(el, look) {
        var width = Math.max(1, look.bevelWidth || 1);
        edge(el, 0, width, look.bevelOuter || "bvRaised");
        edge(el, width, width, look.bevelInner);
    }

    function buildBevel(el, look) {
        var raised = look.bevelStyle !== "bsLowered";
        if (look.shape === "bsBox") {
            edge(el, 0, 1, raised ? "bvRaised" : "bvLowered");
            return;
        }
        // A frame: two outlines a pixel apart read as a groove or a ridge.
        var inner = document.createElement("div");
        inner.className = "lg-outline";
        inner.style.inset = "1px 0 0 1px";
        inner.style.borderColor = raised ? "#808080" : "#fff";
        var outer = document.createElement("div");
        outer.className = "lg-outline";
        outer.style.inset = "0 1px 1px 0";
        outer.style.borderColor = raised ? "#fff" : "#808080";
        el.appendChild(inner);
        el.appendChild(outer);
    }

    // A control with no name of its own is named after its role in the
    // resource: "QuitButton" reads "Quit".
    function spokenName(name) {
        return name.replace(/(Button|Panel)$/, "").replace(/([a-z])([A-Z])/g, "$1 $2");
    }

    var DIRECTIONS = {
        blGlyphLeft: "row", blGlyphRight: "row-reverse",
        blGlyphTop: "column", blGlyphBottom: "column-reverse"
    };

    function buildButton(el, look, kind, name) {
        el.type = "button";
        // Tab order is the form's; a button the resource lets Tab reach gets
        // tabindex 0 from it.
        el.tabIndex = -1;
        el.style.flexDirection = DIRECTIONS[look.glyphLayout || "blGlyphLeft"];
        if (look.margin === 0) {
            el.style.justifyContent = "flex-start";
        }
        if (look.flat) {
            el.classList.add("lg-flat");
        }
        if (look.glyph && look.glyphSize) {
            var img = document.createElement("img");
            img.src = look.glyph;
            img.alt = "";
            img.width = look.glyphSize[0];
            img.height = look.glyphSize[1];
            el.appendChild(img);
        }
        if (look.text) {
            var span = document.createElement("span");
            span.textContent = look.text;
            el.appendChild(span);
        }
        el.setAttribute("aria-label",
                        (look.accessibleName || look.text || look.hint || spokenName(name)).trim());
    }

    function buildLabel(el, look) {
        el.textContent = look.text || "";
        if (look.centered) {
            el.style.textAlign = "center";
        }
        if (look.autoSize) {
            el.classList.add("lg-autosize");
        }
        if (look.onClick) {
            el.setAttribute("role", "button");
            el.setAttribute("aria-label", (look.accessibleName || look.hint || look.text || "").trim());
        }
    }

    function build(el, kind, look, name) {
        switch (kind) {
        case "panel":
            el.setAttribute("role", "group");
            el.setAttribute("aria-label", look.accessibleName || spokenName(name));
            buildPanel(el, look);
            break;
        case "label":
            buildLabel(el, look);
            break;
        case "speedbutton":
        case "bitbtn":
            buildButton(el, look, kind, name);
            break;
        case "bevel":
            buildBevel(el, look);
            break;
        case "image":
            el.src = look.picture || "";
            el.alt = "";
            break;
        }
    }

    function clickTarget(kind) {
        return kind !== "bevel" && kind !== "image";
    }

    function shiftOf(e) {
        return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
            (e.metaKey ? 8 : 0);
    }

    // A key as it came, to the program, which says whether the browser's own
    // handling of it is to be prevented.
    function forwardKey(e, down) {
        if (Module.ccall("lumigram_key_event", "number", ["string", "number", "number", "number"],
                         [e.key, down, shiftOf(e), e.repeat ? 1 : 0])) {
            e.preventDefault();
        }
    }

    // Where an event on the canvas lies in the page's CSS pixels.
    function pagePoint(e) {
        var box = canvas.getBoundingClientRect();
        var s = LumigramViewport.scale() || 1;
        return {x: (e.clientX - box.left) / s, y: (e.clientY - box.top) / s};
    }

    // A pointer event as it came, to the program, as a key is.
    function forwardPointer(e) {
        var at = pagePoint(e);
        if (Module.ccall("lumigram_pointer_event", "number",
                         ["string", "number", "string", "number", "number", "number", "number",
                          "number"],
                         [e.type, e.pointerId, e.pointerType, e.button, shiftOf(e), at.x, at.y,
                          e.timeStamp])) {
            e.preventDefault();
        }
    }

    function px(n) {
        return n + "px";
    }

    // A canvas of cssWidth x cssHeight CSS pixels holding deviceWidth x
    // deviceHeight of its own.
    function sizeOf(c, cssWidth, cssHeight, deviceWidth, deviceHeight) {
        c.width = deviceWidth;
        c.height = deviceHeight;
        c.style.width = px(cssWidth);
        c.style.height = px(cssHeight);
    }

    // w x h RGBA pixels of the program's memory at `ptr` onto a canvas at (x, y).
    function putPixels(to, heap, ptr, x, y, w, h) {
        var pixels = new Uint8ClampedArray(heap.buffer, ptr, w * h * 4);
        to.putImageData(new ImageData(pixels, w, h), x, y);
    }

    // The page's rectangle of the canvas as a PNG blob.
    function pictureBlob(x, y, w, h, done) {
        var picture = document.createElement("canvas");
        picture.width = w;
        picture.height = h;
        picture.getContext("2d").drawImage(canvas, x, y, w, h, 0, 0, w, h);
        picture.toBlob(done, "image/png");
    }

    function two(n) {
        return (n < 10 ? "0" : "") + n;
    }

    // lumigram-YYYYMMDD-HHMMSS.<suffix>, at the local time now.
    function fileName(suffix) {
        var d = new Date();
        return "lumigram-" + d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) +
            "-" + two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds()) + "." + suffix;
    }

    function download(blob, name) {
        var link = document.createElement("a");
        link.href = URL.createObjectURL(blob);
        link.download = name;
        link.click();
        setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
    }

    // The recording: the page's part of the canvas copied to a canvas of its
    // own at each frame, whose stream takes a frame only when asked.
    var recording = null;

    function copyRecordedArea() {
        var r = recording;
        r.context.drawImage(canvas, r.x, r.y, r.w, r.h, 0, 0, r.w, r.h);
        if (r.track.requestFrame) {
            r.track.requestFrame();
        }
    }

    // The recorder's file, rewritten by the program so that players know its
    // length and can seek in it.
    function seekable(bytes, ms) {
        var at = _lumigram_recording_buffer(bytes.length);
        HEAPU8.set(bytes, at);
        var length = _lumigram_seekable_recording(ms);
        var result = HEAPU8.slice(_lumigram_seekable_recording_data(),
                                  _lumigram_seekable_recording_data() + length);
        _lumigram_recording_done();
        return result;
    }

    function endRecording(keep, ms) {
        var r = recording;
        recording = null;
        if (r === null) {
            return;
        }
        r.recorder.onstop = function () {
            if (!keep || r.chunks.length === 0) {
                return;
            }
            new Blob(r.chunks).arrayBuffer().then(function (buffer) {
                var bytes = new Uint8Array(buffer);
                try {
                    bytes = seekable(bytes, ms);
                } catch (e) {
                    // A program that has ended since (EXIT) rewrites nothing:
                    // the recording is saved as the recorder wrote it.
                }
                download(new Blob([bytes], { type: "video/webm" }), r.name);
            });
        };
        if (r.recorder.state !== "inactive") {
            r.recorder.stop();
        }
        r.track.stop();
    }

    return {
        setAttribute: function (id, name, value) {
            elements[id].setAttribute(name, value);
        },
        setPageDescription: function (words) {
            formElement();
            canvas.setAttribute("aria-description", words);
            pageWords.textContent = words;
        },
        adoptElement: function (id, name) {
            formElement();
            elements[id] = document.getElementById(name);
            looks[id] = {};
        },
        // The point it marks stays on the element for whoever reads the page.
        placeCrosshair: function (left, top, width, height, x, y) {
            formElement();
            place(pageFocus, left, top, width, height);
            pageFocus.dataset.x = x;
            pageFocus.dataset.y = y;
        },
        // Each line an element of its own, made when first placed, later
        // lines over earlier ones.
        placeCrossLine: function (index, left, top, width, height, colour) {
            formElement();
            var lines = pageFocus.querySelectorAll(".lg-cross");
            var line = lines[index];
            if (!line) {
                line = document.createElement("div");
                line.className = "lg-cross";
                pageFocus.appendChild(line);
            }
            place(line, left, top, width, height);
            line.style.background = colour;
        },
        setPageBusy: function (busy) {
            formElement();
            canvas.setAttribute("aria-busy", busy ? "true" : "false");
        },
        // The form itself takes the focus back from whatever control had it.
        focus: function (id) {
            if (id === 0) {
                if (document.activeElement && document.activeElement.blur) {
                    document.activeElement.blur();
                }
                return;
            }
            elements[id].focus({ preventScroll: true });
        },
        focusedId: function () {
            var i = elements.indexOf(document.activeElement);
            return i >= 0 ? i : 0;
        },
        // The control whose element (or a part of it) lies at client pixel
        // (x, y), as a click there would reach it; -1 off the page.
        controlAt: function (x, y) {
            var s = LumigramViewport.scale();
            var el = document.elementFromPoint((x + 0.5) * s, (y + 0.5) * s);
            for (; el; el = el.parentElement) {
                var i = elements.indexOf(el);
                if (i >= 0) {
                    return i;
                }
            }
            return -1;
        },
        savePicture: function (x, y, w, h) {
            var name = fileName("png");
            pictureBlob(x, y, w, h, function (blob) { download(blob, name); });
        },
        startRecording: function (x, y, w, h) {
            formElement();
            if (recording !== null || typeof MediaRecorder === "undefined") {
                return false;
            }
            var copy = document.createElement("canvas");
            copy.width = w;
            copy.height = h;
            if (!copy.captureStream) {
                return false;
            }
            var stream = copy.captureStream(0);
            var type = ["video/webm;codecs=vp9", "video/webm;codecs=vp8", "video/webm"]
                .filter(function (t) { return MediaRecorder.isTypeSupported(t); })[0];
            var recorder;
            try {
                recorder = new MediaRecorder(stream, type ? { mimeType: type } : {});
            } catch (e) {
                return false;
            }
            recording = { x: x, y: y, w: w, h: h, context: copy.getContext("2d", { alpha: false }),
                          track: stream.getVideoTracks()[0], recorder: recorder, chunks: [],
                          bytes: 0, name: fileName("webm") };
            var r = recording;
            recorder.ondataavailable = function (e) {
                if (e.data && e.data.size > 0) {
                    r.chunks.push(e.data);
                    r.bytes += e.data.size;
                }
            };
            recorder.start(1000);
            copyRecordedArea();
            return true;
        },
        recordFrame: function () {
            if (recording !== null) {
                copyRecordedArea();
            }
        },
        stopRecording: function (ms) {
            endRecording(true, ms);
        },
        abandonRecording: function () {
            endRecording(false);
        },
        recordedBytes: function () {
            return recording !== null ? recording.bytes : 0;
        },
        // The message line: a live region, so screen readers speak each
        // message.
        showMessage: function (text, x, bottom, width, ms) {
            formElement();
            var line = document.getElementById("message-line");
            if (line === null) {
                line = document.createElement("div");
                line.id = "message-line";
                line.setAttribute("role", "status");
                line.setAttribute("aria-live", "polite");
                line.style.cssText = "position:absolute;box-sizing:border-box;padding:6px;" +
                    "background:#202020;color:#fff;text-align:center;pointer-events:none;" +
                    "z-index:6;transform:translateY(-100%);visibility:hidden";
                form.appendChild(line);
            }
            // A new text node each time, so the same message twice is a
            // change that screen readers speak again.
            line.replaceChildren(document.createTextNode(text));
            line.style.left = x + "px";
            line.style.top = bottom + "px";
            line.style.width = width + "px";
            line.style.visibility = "visible";
            clearTimeout(line.hideLater);
            line.hideLater = setTimeout(function () {
                line.style.visibility = "hidden";
            }, ms);
        },
        showRecordingMark: function (shown, x, y) {
            formElement();
            var mark = document.getElementById("recording-mark");
            if (mark === null) {
                mark = document.createElement("div");
                mark.id = "recording-mark";
                mark.setAttribute("aria-hidden", "true");
                mark.style.cssText = "position:absolute;width:10px;height:10px;border-radius:50%;" +
                    "background:#e01010;box-shadow:0 0 0 1px #fff;pointer-events:none;z-index:5";
                form.appendChild(mark);
            }
            mark.style.left = (x + 6) + "px";
            mark.style.top = (y + 6) + "px";
            mark.style.display = shown ? "block" : "none";
        },
        sharePicture: function (x, y, w, h) {
            var name = fileName("png");
            pictureBlob(x, y, w, h, function (blob) {
                var file = new File([blob], name, { type: "image/png" });
                if (navigator.canShare && navigator.canShare({ files: [file] })) {
                    navigator.share({ files: [file] }).catch(function () {});
                } else {
                    download(blob, name);
                }
            });
        },
        // The page's menu over the page, outside the form so that a form
        // shrunk to fit a small screen does not shrink its items.
        showMenu: function (labels, x, y) {
            var menu = document.createElement("div");
            menu.id = "pagemenu";
            menu.setAttribute("role", "menu");
            menu.setAttribute("aria-label", "Page");
            labels.split("\n").forEach(function (label, i) {
                var item = document.createElement("div");
                item.setAttribute("role", "menuitem");
                item.tabIndex = -1;
                item.textContent = label;
                // On the lifting, as a menu takes a press dragged onto it.
                item.addEventListener("pointerup", function () { _lumigram_menu_pick(i); });
                menu.appendChild(item);
            });
            document.body.appendChild(menu);
            var box = form.getBoundingClientRect();
            var s = LumigramViewport.scale() || 1;
            menu.style.left = px(Math.max(0, Math.min(box.left + x * s,
                                                      window.innerWidth - menu.offsetWidth)));
            menu.style.top = px(Math.max(0, Math.min(box.top + y * s,
                                                     window.innerHeight - menu.offsetHeight)));
        },
        focusMenuItem: function (index) {
            var menu = document.getElementById("pagemenu");
            if (menu) {
                menu.children[index].focus({ preventScroll: true });
            }
        },
        hideMenu: function () {
            var menu = document.getElementById("pagemenu");
            if (menu) {
                menu.remove();
            }
        },
        copyPicture: function (x, y, w, h) {
            if (!navigator.clipboard || typeof ClipboardItem === "undefined") {
                return;
            }
            pictureBlob(x, y, w, h, function (blob) {
                navigator.clipboard.write([new ClipboardItem({ "image/png": blob })])
                    .catch(function () {});
            });
        },
        addFontSubstitute: function (face, substitute) {
            substitutes[face] = substitute;
        },
        setFormLook: function (caption, color, cursor, look) {
            var el = formElement();
            document.title = caption.replace(/\s+/g, " ");
            el.setAttribute("aria-label", caption);
            el.style.backgroundColor = color;
            var l = JSON.parse(look);
            applyFont(el, l);
            looks[0] = l;
            this.setCursor(cursor);
        },
        createControl: function (id, parentId, cls, name, left, top, width, height, visible,
                                 fontColor, color, lookJson) {
            formElement();
            var kind = KINDS[cls];
            var look = JSON.parse(lookJson);
            var tag = kind === "speedbutton" || kind === "bitbtn" ? "button"
                : kind === "image" ? "img" : "div";
            var el = document.createElement(tag);
            el.id = name;
            el.className = "lg-control lg-" + kind;
            place(el, left, top, width, height);
            applyFont(el, look);
            if (fontColor) {
                el.style.color = fontColor;
            }
            if (color) {
                el.style.backgroundColor = color;
            }
            if (look.toolTip) {
                el.title = look.toolTip;
            }
            if (look.accessibleDescription) {
                el.setAttribute("aria-description", look.accessibleDescription);
            }
            build(el, kind, look, name);
            if (!visible) {
                el.style.visibility = "hidden";
            }
            if (clickTarget(kind)) {
                // A click never gives the focus, as on the desktop.
                el.addEventListener("mousedown", function (e) {
                    e.preventDefault();
                });
                el.addEventListener("click", function (e) {
                    e.stopPropagation();
                    _lumigram_click(id);
                });
            }
            elements[id] = el;
            looks[id] = look;
            (elements[parentId] || form).appendChild(el);
        },
        place: function (id, left, top, width, height) {
            place(elements[id], left, top, width, height);
        },
        show: function (id, visible) {
            elements[id].style.visibility = visible ? "" : "hidden";
        },
        measuredSize: function (id) {
            var el = elements[id];
            if (!looks[id].autoSize) {
                return (parseInt(el.style.width, 10) << 16) | parseInt(el.style.height, 10);
            }
            return (Math.round(el.offsetWidth) << 16) | Math.round(el.offsetHeight);
        },
        setPageColor: function (color) {
            formElement().style.backgroundColor = color;
            // Round a shrunk form too.
            document.body.style.backgroundColor = color;
        },
        setCursor: function (cursor) {
            formElement();
            canvas.style.cursor = cursor === 1 ? "pointer" : "default";
        },
        sizeCanvas: function (cssWidth, cssHeight, deviceWidth, deviceHeight) {
            formElement();
            sizeOf(canvas, cssWidth, cssHeight, deviceWidth, deviceHeight);
        },
        blit: function (heap, ptr, x, y, w, h) {
            putPixels(context, heap, ptr, x, y, w, h);
            if (window.lumigramFirstPicture === undefined) {
                // Milliseconds from the start of the page load, for the timing script.
                window.lumigramFirstPicture = performance.now();
                var loading = document.getElementById("loading");
                if (loading) {
                    loading.remove();
                }
            }
        },
        openShow: function (cssWidth, cssHeight, deviceWidth, deviceHeight) {
            formElement();
            if (show === null) {
                show = document.createElement("canvas");
                show.id = "show";
                show.className = "lg-show";
                show.setAttribute("role", "img");
                show.setAttribute("aria-label", "Show, any key, click or tap ends it");
                ["pointerdown", "pointermove", "pointerup", "pointercancel"].forEach(function (type) {
                    show.addEventListener(type, forwardPointer);
                });
                show.addEventListener("mousedown", function (e) {
                    e.preventDefault();
                });
                show.addEventListener("contextmenu", function (e) {
                    e.preventDefault();
                });
                document.body.appendChild(show);
                showContext = show.getContext("2d", { alpha: false });
            }
            this.sizeShow(cssWidth, cssHeight, deviceWidth, deviceHeight);
            show.hidden = false;
            var root = document.documentElement;
            if (root.requestFullscreen && !document.fullscreenElement) {
                // Refused (no user gesture, as for an address that asks for
                // the show), it shows in the page at the window's size.
                root.requestFullscreen().catch(function () {});
            }
        },
        sizeShow: function (cssWidth, cssHeight, deviceWidth, deviceHeight) {
            sizeOf(show, cssWidth, cssHeight, deviceWidth, deviceHeight);
        },
        showBlit: function (heap, ptr, x, y, w, h) {
            putPixels(showContext, heap, ptr, x, y, w, h);
        },
        // Out of full screen the window comes back to its size by itself;
        // in the page, the form follows whatever the window did meanwhile.
        closeShow: function () {
            if (show === null) {
                return;
            }
            show.hidden = true;
            if (document.fullscreenElement && document.exitFullscreen) {
                document.exitFullscreen().catch(function () {});
            } else if (followViewport !== null) {
                setTimeout(followViewport, 0);
            }
        },
        start: function () {
            formElement();
            // A click never gives the page the focus, as on the desktop.
            canvas.addEventListener("mousedown", function (e) {
                e.preventDefault();
            });
            // Mouse, pen and touch alike, as they came, in the page's own
            // pixels when shrunk; the program routes them.
            ["pointerdown", "pointermove", "pointerup", "pointercancel"].forEach(function (type) {
                canvas.addEventListener(type, forwardPointer);
            });
            canvas.addEventListener("wheel", function (e) {
                var at = pagePoint(e);
                if (_lumigram_wheel(e.deltaX, e.deltaY, shiftOf(e), at.x, at.y)) {
                    e.preventDefault();
                }
            });
            window.addEventListener("focus", function () {
                _lumigram_focus(1);
            });
            window.addEventListener("blur", function () {
                _lumigram_focus(0);
            });
            canvas.addEventListener("contextmenu", function (e) {
                e.preventDefault();
            });
            // The context-menu key opens the page's menu, not the browser's too.
            document.addEventListener("contextmenu", function (e) {
                if (document.getElementById("pagemenu")) {
                    e.preventDefault();
                }
            });
            var finger = window.matchMedia("(pointer: coarse)");
            function viewport() {
                var coarse = finger.matches ? 1 : 0;
                LumigramViewport.follow(form, canvas, function (width, height, ratio) {
                    var device = LumigramViewport.devicePixels(width, height, ratio);
                    _lumigram_viewport(width, height, ratio, device.width, device.height, coarse);
                }, _lumigram_largest_side, _lumigram_least_scale);
            }
            finger.addEventListener("change", viewport);
            document.addEventListener("keydown", function (e) {
                forwardKey(e, 1);
            });
            document.addEventListener("keyup", function (e) {
                forwardKey(e, 0);
            });
            LumigramRing.follow(form, canvas, function (el) {
                return elements.indexOf(el) > 0;
            });
            // Leaving the page would lose a running recording, which the
            // browser cannot keep while the page goes: it asks first, and
            // staying goes on recording.
            window.addEventListener("beforeunload", function (e) {
                if (recording !== null) {
                    e.preventDefault();
                    e.returnValue = "";
                }
            });
            followViewport = viewport;
            document.addEventListener("fullscreenchange", function () {
                _lumigram_full_screen(document.fullscreenElement ? 1 : 0);
            });
            window.addEventListener("resize", viewport);
            LumigramViewport.watchRatio(viewport);
            LumigramViewport.watchDevicePixels(canvas, viewport);
            viewport();
        },
        showEnded: function (message) {
            var el = formElement();
            el.replaceChildren();
            var note = document.createElement("p");
            note.className = "lg-ended";
            note.setAttribute("role", "status");
            note.textContent = message;
            el.appendChild(note);
        }
    };
})();
