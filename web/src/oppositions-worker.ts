// The real sky's list of oppositions, found off the page's thread: a model
// of its own with the real sky finds every opposition from the first year
// to the last, in order, and sends each as soon as it has it (the first
// takes the model a long moment), then says it is done.
import { Model } from "./model";

export interface OppositionsRequest {
  first: number;  // the first year of the list
  last: number;   // the last
}
export type OppositionsReply =
  | { kind: "opposition"; date: string; upcoming: boolean }  // its date's text; whether it is today or later
  | { kind: "done" }
  | { kind: "error"; message: string };

function reply(message: OppositionsReply): void {
  self.postMessage(message);
}

async function find({ first, last }: OppositionsRequest): Promise<OppositionsReply> {
  const { sky } = await Model.load(true);
  const end = sky.readDate(`${last + 1}-01-01`, 0);
  const start = sky.readDate(`${first}-01-01`, 0);
  if (typeof end === "string") return { kind: "error", message: end };
  if (typeof start === "string") return { kind: "error", message: start };
  const today = sky.today();
  sky.oppositionsFrom(start);
  for (let opposition = sky.nextOpposition(); opposition < end; opposition = sky.nextOpposition())
    reply({ kind: "opposition", date: sky.dateText(opposition), upcoming: opposition >= today });
  return { kind: "done" };
}

self.onmessage = (e: MessageEvent<OppositionsRequest>) => {
  find(e.data).then(reply, (error: unknown) =>
    reply({ kind: "error", message: error instanceof Error ? error.message : String(error) }));
};
