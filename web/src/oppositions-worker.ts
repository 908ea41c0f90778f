// The real sky's list of events (a planet's oppositions, or inferior
// conjunctions), found off the page's thread: a model of its own with the
// real sky finds every event of the planet from the first year to the
// last, in order, as the desktop's list does (sky/event_list.h), and sends
// each as soon as it has it (the first takes the model a long moment) with
// its figures at closest approach, and each event's place in the list once
// it is known to be the closest of its cycle; then says it is done.
import { Model } from "./model";

export interface OppositionsRequest {
  first: number;  // the first year of the list
  last: number;   // the last
  planet: string;  // whose events (a preset's name; Mars's for a planet without a real sky)
}
export type OppositionsReply =
  // its date's text; whether it is today or later; its diameter (″) and distance (AU) at closest approach
  | { kind: "opposition"; date: string; upcoming: boolean; diameter: number; distance: number }
  | { kind: "marked"; index: number }  // the event at this place in the list is the closest of its cycle
  | { kind: "done" }
  | { kind: "error"; message: string };

function reply(message: OppositionsReply): void {
  self.postMessage(message);
}

async function find({ first, last, planet }: OppositionsRequest): Promise<OppositionsReply> {
  const model = await Model.load(true);
  await model.sky.usePlanet(planet);
  const { sky } = model;
  const end = sky.readDate(`${last + 1}-01-01`, 0);
  const start = sky.readDate(`${first}-01-01`, 0);
  if (typeof end === "string") return { kind: "error", message: end };
  if (typeof start === "string") return { kind: "error", message: start };
  const today = sky.today();
  sky.eventsFrom(start, end);
  for (let step = sky.eventsStep(); ; step = sky.eventsStep()) {
    const event = step.added;
    if (event) {
      reply({ kind: "opposition", date: sky.dateText(event.julianDay), upcoming: event.julianDay >= today,
              diameter: event.diameter, distance: event.distance });
    }
    for (const index of step.marked) reply({ kind: "marked", index });
    if (step.complete) return { kind: "done" };
  }
}

self.onmessage = (e: MessageEvent<OppositionsRequest>) => {
  find(e.data).then(reply, (error: unknown) =>
    reply({ kind: "error", message: error instanceof Error ? error.message : String(error) }));
};
