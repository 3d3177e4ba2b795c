// The guests' pages of the booth's QR codes, drawn from the address:
//   /p/<account>/<photo id>            the guest's photo, GIF or video
//   /p/<photo id>                      the same, on codes printed before pages named their account
//   /lead/<session id>?event=<event>   the form that opens the booth's gate
// They talk to the backend with its public key only, which may read one
// photo by its owner and id (public_photo) and insert a lead's form columns,
// nothing else. Every text from the backend or the address is written as
// text, never as markup.
(function () {
  "use strict";

  const settings = window.LUMORA_SITE || {};
  // An empty address: the backend serves this site itself (the development backend).
  const backend = (settings.backend || window.location.origin).replace(/\/+$/, "");
  const publicKey = settings.publicKey || "";
  const page = document.getElementById("page");
  const uuid = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;

  function element(tag, attributes, children) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes || {})) {
      if (value === true) node.setAttribute(name, "");
      else if (value !== false && value !== undefined && value !== null) node.setAttribute(name, value);
    }
    for (const child of children || []) node.append(child);
    return node;
  }

  function show(title, ...nodes) {
    document.title = title;
    page.replaceChildren(element("h1", {}, [title]), ...nodes);
  }

  function notFound() {
    show("Page introuvable", element("p", { class: "muted" }, ["Cette adresse ne mène à aucune page."]));
  }

  function rest(path, body, prefer) {
    const headers = { apikey: publicKey, Authorization: "Bearer " + publicKey, "Content-Type": "application/json" };
    if (prefer) headers.Prefer = prefer;
    return fetch(backend + "/rest/v1/" + path, { method: "POST", headers, body: JSON.stringify(body) });
  }

  // What the backend said when it refused: its error code and, for the
  // guest and whoever helps them, its words.
  async function refusalOf(answer) {
    let body = {};
    try {
      body = await answer.json();
    } catch (_) {
      // No readable body: the status says enough.
    }
    const detail = (body && (body.message || body.error)) || "";
    return { code: (body && body.code) || "", text: "code " + answer.status + (detail ? " : " + detail : "") };
  }

  // The photo's object in the public bucket: below its owner's folder, and
  // nowhere else, whatever its row holds.
  function mediaAddress(row, owner) {
    if (!row.storage_path) return null;
    const segments = row.storage_path.split("/");
    if (owner && segments[0] !== owner) return null;
    return new URL(backend + "/storage/v1/object/public/events-media/" + segments.map(encodeURIComponent).join("/"));
  }

  function gone() {
    show(
      "Votre souvenir",
      element("p", { class: "muted", id: "gone" }, [
        "Ce souvenir n'est plus en ligne : il a été retiré. Demandez à l'organisateur s'il le garde ailleurs.",
      ]),
    );
  }

  async function mediaPage(owner, photoID) {
    show("Votre souvenir", element("p", { class: "muted" }, ["Chargement…"]));
    let rows;
    try {
      const asked = { photo_id: photoID };
      if (owner) asked.owner_id = owner;
      const answer = await rest("rpc/public_photo", asked);
      if (!answer.ok) throw new Error((await refusalOf(answer)).text);
      rows = await answer.json();
    } catch (error) {
      show(
        "Votre souvenir",
        element("p", { class: "message error" }, ["Le souvenir ne peut pas être chargé pour l'instant (" + error.message + ")."]),
        element("p", { class: "muted" }, ["Réessayez dans un instant."]),
      );
      return;
    }
    const row = Array.isArray(rows) && rows.length === 1 ? rows[0] : null;
    if (!row) {
      show(
        "Votre souvenir",
        element("p", { class: "muted" }, [
          "Ce souvenir n'est pas encore en ligne : la borne l'envoie dès qu'elle a du réseau. Réessayez dans quelques minutes.",
        ]),
      );
      return;
    }
    const address = mediaAddress(row, owner);
    if (!address || row.online === false) return gone();
    const video = /\.(mp4|mov|webm)$/i.test(address.pathname);
    const media = video
      ? element("video", { class: "media", id: "media", src: address.href, controls: true, playsinline: true, loop: true })
      : element("img", { class: "media", id: "media", src: address.href, alt: "Votre souvenir" });
    // An object removed since the row was read: no broken picture, no dead link.
    media.addEventListener("error", gone);
    show(
      "Votre souvenir",
      media,
      element("div", { class: "actions" }, [
        element("a", { class: "button", id: "download", href: address.href, download: "", target: "_blank", rel: "noopener" }, [
          video ? "Télécharger la vidéo" : "Télécharger",
        ]),
      ]),
    );
  }

  function field(label, attributes) {
    return element("label", {}, [label, element("input", attributes)]);
  }

  function leadPage(sessionID, eventID) {
    const message = element("p", { class: "message", id: "message", role: "status" });
    const submit = element("button", { class: "button", id: "submit", type: "submit" }, ["Valider"]);
    const form = element("form", { class: "card", id: "lead-form" }, [
      field("Prénom et nom", { type: "text", id: "name", name: "name", required: true, maxlength: 200, autocomplete: "name" }),
      field("E-mail", { type: "email", id: "email", name: "email", required: true, maxlength: 320, autocomplete: "email" }),
      field("Téléphone (facultatif)", { type: "tel", id: "phone", name: "phone", maxlength: 50, autocomplete: "tel" }),
      element("label", { class: "check" }, [
        element("input", { type: "checkbox", id: "consent", name: "consent" }),
        "J'accepte que l'organisateur me recontacte à ces coordonnées.",
      ]),
      element("p", { class: "muted legal" }, [
        "Voir la ",
        element("a", { href: "/confidentialite" }, ["politique de confidentialité"]),
        ".",
      ]),
      submit,
      message,
    ]);
    // The form stays as filled in; the message says why, with the backend's words below it.
    function refused(sentence, detail) {
      message.className = "message error";
      message.replaceChildren(sentence);
      if (detail) message.append(element("small", { class: "detail", id: "detail" }, [detail]));
      submit.disabled = false;
      message.scrollIntoView({ block: "center" });
    }
    form.addEventListener("submit", async (event) => {
      event.preventDefault();
      const value = (name) => form.elements[name].value.trim();
      submit.disabled = true;
      message.className = "message";
      message.textContent = "Envoi…";
      const lead = {
        session_id: sessionID,
        event_id: eventID || null,
        name: value("name"),
        email: value("email"),
        phone: value("phone") || null,
        consent: form.elements.consent.checked,
      };
      try {
        // return=minimal: the public key may not read a lead back.
        const answer = await rest("leads", lead, "return=minimal");
        if (!answer.ok) {
          // 400: a value the backend refuses, which the guest can correct; an
          // event no booth runs (23503) or a session no booth shows (23514
          // on the session): the code is not a booth's; anything else is the
          // site's or the backend's, for the organiser.
          const refusal = await refusalOf(answer);
          const unknown = refusal.code === "23503" || (refusal.code === "23514" && /session/.test(refusal.text));
          refused(
            unknown
              ? "Ce code ne correspond à aucune borne en service : vos coordonnées n'ont pas été enregistrées. Scannez le code affiché sur la borne ou prévenez l'organisateur."
              : answer.status === 400
                ? "Vos coordonnées n'ont pas été acceptées. Vérifiez-les et réessayez."
                : "Vos coordonnées n'ont pas pu être enregistrées. Réessayez dans un instant ou prévenez l'organisateur.",
            refusal.text,
          );
          return;
        }
      } catch (_) {
        refused("Envoi impossible : le serveur ne répond pas. Vérifiez votre connexion et réessayez.", "");
        return;
      }
      show("Merci !", element("p", { class: "message success", id: "message", role: "status" }, ["C'est validé : la borne est à vous."]));
    });
    show("Vos coordonnées", element("p", { class: "muted" }, ["Laissez vos coordonnées pour débloquer la borne."]), form);
  }

  const parts = window.location.pathname.split("/").filter((part) => part !== "");
  // The backend keeps one spelling of each: accounts in lower case, photos in upper case.
  if (parts.length === 3 && parts[0] === "p" && uuid.test(parts[1]) && uuid.test(parts[2]))
    mediaPage(parts[1].toLowerCase(), parts[2].toUpperCase());
  else if (parts.length === 2 && parts[0] === "p" && uuid.test(parts[1])) mediaPage(null, parts[1].toUpperCase());
  else if (parts.length === 2 && parts[0] === "lead" && uuid.test(parts[1]))
    leadPage(parts[1], new URLSearchParams(window.location.search).get("event"));
  else notFound();
})();
